#pragma once

#include "gml/Records.h"

#include <QList>
#include <QSet>
#include <QString>

#include <initializer_list>
#include <utility>

// A list of addressees in the order they were added, which also knows the identities it holds,
// so that asking whether an addressee is listed costs the same for the ten-thousandth record
// as for the first: a letter run over thousands of parcels puts all their owners on one list.
// The records can be read but not changed in place; records only come and go through the
// members below, which keep the identities in step with the records.
class TWlascList {
public:
    using value_type = TWlasc;
    using const_iterator = QList<TWlasc>::const_iterator;
    using iterator = const_iterator;

    TWlascList() = default;
    TWlascList(std::initializer_list<TWlasc> records) {
        for (const TWlasc& record : records)
            append(record);
    }

    // Appends the record whatever it holds (the blank addressee of an empty document too).
    void append(TWlasc record) {
        m_ids.insert(record.Id);
        m_records.append(std::move(record));
    }
    void clear() {
        m_records.clear();
        m_ids.clear();
    }

    // Whether a record of exactly this Id is listed (an empty Id counts as an identity too).
    bool ContainsId(const QString& id) const { return m_ids.contains(id); }
    // Whether an equal record is listed (every field compared; a scan).
    bool contains(const TWlasc& record) const { return m_records.contains(record); }

    qsizetype size() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    const TWlasc& at(qsizetype i) const { return m_records.at(i); }
    const TWlasc& operator[](qsizetype i) const { return m_records.at(i); }
    const TWlasc& first() const { return m_records.first(); }
    const TWlasc& last() const { return m_records.last(); }
    const_iterator begin() const { return m_records.cbegin(); }
    const_iterator end() const { return m_records.cend(); }
    const_iterator cbegin() const { return m_records.cbegin(); }
    const_iterator cend() const { return m_records.cend(); }
    const QList<TWlasc>& Records() const { return m_records; }

    friend bool operator==(const TWlascList& a, const TWlascList& b) {
        return a.m_records == b.m_records;
    }

private:
    QList<TWlasc> m_records;
    QSet<QString> m_ids; // the Id of every record in m_records
};
