#pragma once

#include "FeatureWriter.h"

// Writes the owner side of the register: marriages, persons, institutions, group subjects,
// registration units, shares of every kind and the subjects' addresses, each in the element and
// property names of its record's era.
class OwnerWriter : public FeatureWriter {
public:
    OwnerWriter(XmlOut& out, const FeatureIds& ids, const EgibModel& model, std::uint64_t seed);

    void Marriages();
    void Persons();
    void Institutions();
    void Groups();
    void RegistrationUnits();
    void Shares();
    void Addresses();

private:
    void Person(int index);
    void PersonAddresses(const PersonRec& person);
    void Institution(int index);
    void Group(int index);
    void RegistrationUnitBody(int index, Era era);
    void Share(int index);
    void NestedShare(const ShareRec& share, int index);
    void DirectShare(const ShareRec& share, int index);
    void SubjectRef(std::string_view property, const ShareRec& share);
    void Address(int index);
    void CorrespondenceElement(std::string_view property, Correspondence correspondence,
                               int address, Era era);
    std::string Pesel(int index) const;
};
