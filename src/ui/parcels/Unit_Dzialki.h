#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

class AddresseeGridModel;
class AppSession;
class CaptionPanel;
class FixedColumns;
class GridFindBar;
class IniFile;
class ParcelGeometry;
class ParcelMapView;
class ParcelNumberFilter;
class ParcelSelectionModel;
class ProjectDocument;
class QAction;
class QLabel;
class QLineEdit;
class QSplitter;
class QTableView;
class QTimer;
class TFunGML;
class TemplateComboBox;

// The parcel selection window: every parcel of the loaded GML file, marked as divided ("DD")
// or neighbouring ("DS") with a click, each marked parcel with its letter template, a number
// filter, a find bar and the addressees of the parcel under the cursor. Every click acts on
// the project's parcel list at once; closing the window undoes nothing. A map beside the
// grids (hidden until asked for) draws the parcels' boundaries with the marked ones and the
// proposed neighbours, and a command marks the proposed neighbours at once.
class TForm_Dzialki : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Dzialki(AppSession& session, QWidget* parent = nullptr);
    ~TForm_Dzialki() override;

    // Fills the window from the project and the GML file and shows it modally.
    int ShowModal();
    // What showing the window does before it appears: the filter cleared, the template
    // library read again for the pickers, the parcel grid filled, the addressees of the
    // current row listed. A failure (a templates folder that cannot be listed) reaches the
    // caller.
    void Prepare();

    void ReadSettings(const IniFile& settings);
    void WriteSettings(IniFile& settings) const;

    ParcelSelectionModel& Parcels() { return *m_parcelModel; }
    // How close (in metres) two boundaries must come for the parcels to be neighbours.
    double NeighbourTolerance() const { return m_toleranceCm / 100; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateTopBar();
    QWidget* CreateGrids();
    QWidget* CreateMapPanel();
    void CreateActions();
    void LayOutPanes();
    int PickerWidth() const;
    int RightPanelWidth() const;
    int MapWidth() const;

    void FillGrid();
    void SG1_OnCurrentRowChanged(const QModelIndex& current);
    void TimerWczytajWlascicieliTimer();
    void ListAddressees(int sourceRow);
    void MakeCurrent(int sourceRow);
    int CurrentSourceRow() const;

    void SG1_OnBoxClicked(const QModelIndex& index);
    void SG1_OnTemplateButton(const QModelIndex& index);
    void tcbWzorPismaClosedUp();
    void tcbWzorDomysPicked(const QString& reference);

    void AdvEditBtn1Change();
    void AdvEditBtn1ReturnPressed();
    void AdvEditBtn1ClickBtn();
    void TimerFiltrowanieTimer();
    void ApplyFilter();
    void ClearFilter();

    // The map and the neighbours.
    void aMapaExecute(bool shown);
    void aDopasujDoZaznaczonychExecute();
    void aZaznaczSasiednieExecute();
    // The boundaries of the loaded file, read on first need and kept while the file stays
    // loaded; null without a file or when the grid does not list the file's parcels.
    ParcelGeometry* Geometry();
    void FillMap();
    void RefreshMapRoles();
    void ShowCurrentOnMap();
    void MapParcelClicked(int sourceRow);
    QString MapLabel(int sourceRow) const;
    // The rows of divided parcels, and which rows are marked at all.
    std::vector<int> DividedRows(std::vector<bool>& marked) const;
    // The rows that "Dopasuj do zaznaczonych" shows.
    std::vector<int> MarkedRows() const;
    void Inform(const QString& text);

    void aKlawiszESCExecute();
    void aInstrukcjaExecute();
    void FollowFocus();

    AppSession& m_session;
    ProjectDocument& m_document;
    TFunGML& m_reader;

    ParcelSelectionModel* m_parcelModel = nullptr;
    ParcelNumberFilter* m_filter = nullptr;
    AddresseeGridModel* m_addresseeModel = nullptr;
    QTableView* SG1 = nullptr;
    QTableView* SG2 = nullptr;
    FixedColumns* m_fixedColumns = nullptr; // columns 0 to 2 stay while SG1 scrolls sideways
    GridFindBar* m_findBar = nullptr;
    CaptionPanel* AdvPanel2 = nullptr;
    CaptionPanel* AdvPanel3 = nullptr;
    QSplitter* m_panelSplitter = nullptr;
    QSplitter* Splitter3 = nullptr;
    QSplitter* m_mapSplitter = nullptr; // the grids left, the map right
    CaptionPanel* m_mapPanel = nullptr;
    ParcelMapView* m_map = nullptr;
    QLineEdit* AdvEditBtn1 = nullptr;
    TemplateComboBox* tcbWzorDomys = nullptr;
    TemplateComboBox* tcbWzorPisma = nullptr;
    QLabel* LabelPlikGML = nullptr;
    QAction* aSzukaj = nullptr;
    QAction* aKlawiszESC = nullptr;
    QAction* aInstrukcja = nullptr;
    QAction* m_clearFilter = nullptr;
    QAction* aMapa = nullptr;
    QAction* aDopasujDoZaznaczonych = nullptr;
    QAction* aZaznaczSasiednie = nullptr;
    QTimer* TimerFiltrowanie = nullptr;
    QTimer* TimerWczytajWlascicieli = nullptr;

    int m_pickerWidth;     // the default-template picker's width until the window is laid out
    int m_rightPanelWidth; // and the right panel's
    int m_mapWidth;        // and the map's
    double m_toleranceCm;

    std::unique_ptr<ParcelGeometry> m_geometry;
    std::uint64_t m_geometryLoad = 0; // the reader's load the geometry was read from
    std::uint64_t m_mapLoad = 0;      // and the one the map shows
    bool m_marking = false;           // many boxes clicked: the map is redrawn once after
    bool m_laidOut = false;
    int m_addresseeRow = -1; // the source row whose addressees the timer lists
    int m_pickRow = -1;      // the source row under the per-parcel template picker
    bool m_picked = false;   // a node was picked since the per-parcel picker dropped down
};
