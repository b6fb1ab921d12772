#pragma once

#include "GenOptions.h"

#include <QString>

#include <cstdint>

// Writes one synthetic EGiB GML file: the feature collection with every section in the order
// the exporters use (topographic objects, parcels, precincts, buildings, contours, subjects,
// registration units, shares, addresses, boundary points, changes).
class EgibGenerator {
public:
    explicit EgibGenerator(GenOptions options);

    bool Write(QString& error);
    std::int64_t BytesWritten() const { return m_bytes; }
    QString Summary() const { return m_summary; }

private:
    GenOptions m_options;
    std::int64_t m_bytes = 0;
    QString m_summary;
};
