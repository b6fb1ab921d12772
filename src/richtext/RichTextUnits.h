#pragma once

// Every conversion between the lengths the rich-text bridge meets: twips (1/1440 inch) in RTF
// and in the paragraph-format record, points in the editor's paragraph attributes, millimetres
// on the ruler and in the dialogs, and the pixels of a QTextDocument, which lays out at 96
// pixels per inch. Lengths are kept unrounded in floating point; Nearest rounds where a whole
// number is asked for, halves to even.
class RichTextUnits {
public:
    static constexpr double kDocumentDpi = 96.0;

    // x to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
    static int Nearest(double x);

    static double TwipsToPixels(double twips) { return twips * kDocumentDpi / 1440.0; }
    static double PixelsToTwips(double pixels) { return pixels * 1440.0 / kDocumentDpi; }
    static double PointsToPixels(double points) { return points * kDocumentDpi / 72.0; }
    static double PixelsToPoints(double pixels) { return pixels * 72.0 / kDocumentDpi; }
    static double TwipsToPoints(double twips) { return twips / 20.0; }
    static double PointsToTwips(double points) { return points * 20.0; }
    static double MillimetresToPoints(double mm) { return mm * 72.0 / 25.4; }
    static double PointsToMillimetres(double points) { return points * 25.4 / 72.0; }
    static double MillimetresToTwips(double mm) { return mm * 1440.0 / 25.4; }
    static double TwipsToMillimetres(double twips) { return twips * 25.4 / 1440.0; }
    // Line spacing: the record's twentieths of a line and the dialog's tenths of a line.
    static double TwentiethsToTenthsOfLine(double twentieths) { return twentieths / 2.0; }
    static int TenthsToTwentiethsOfLine(int tenths) { return tenths * 2; }
    // Screen pixels at a given resolution and zoom (percent), for the ruler.
    static double MillimetresToScreen(double mm, double ppi, double zoom) {
        return mm * ppi / 25.4 * zoom / 100.0;
    }
    static double ScreenToMillimetres(double pixels, double ppi, double zoom) {
        return pixels * 25.4 / ppi / zoom * 100.0;
    }
    static double PointsToScreen(double points, double ppi, double zoom) {
        return points * 25.4 / 72.0 * ppi / 25.4 * zoom / 100.0;
    }

    // Whole twips of a length in document pixels.
    static int PixelsToWholeTwips(double pixels) { return Nearest(PixelsToTwips(pixels)); }
};
