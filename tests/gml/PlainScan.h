#pragma once

#include "gml/TWlascList.h"

#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <vector>

// The GML reader's questions answered the plain way: every lookup walks the root element's
// children from the start, exactly as the reader's rules are written. It is the yardstick for
// the indexed reader (tests compare the two on every fixture) and the baseline of the
// benchmark. It works on any pugixml tree, parsed with or without text embedded in elements.
// No reports, no dialogs, no owner-data replacement.
namespace PlainScan {

// The reference forms the scans follow: those of the older exports only (the default, the
// benchmark's baseline), or also those of the 1.10 schema ("#" references, references on a
// share's property elements, features written inline, group subjects and land communities,
// the newer address elements), as the reader does.
enum class Forms { Older, All };
void SetForms(Forms forms);
Forms CurrentForms();

QString Normalize(const QString& text);

pugi::xml_node Child(pugi::xml_node node, const char* name);
pugi::xml_node ChildByPrefix(pugi::xml_node node, const char* prefix);
pugi::xml_node Path(pugi::xml_node node, const char* dottedPath);
QString ChildText(pugi::xml_node node, const char* name);
QString Reference(pugi::xml_node node, const char* attribute);

pugi::xml_node ZnajdzObiektPoId(pugi::xml_node root, const char* name, const QString& id);
pugi::xml_node ZnajdzObiektPoPolu(pugi::xml_node root, const char* name, const char* property,
                                  const QString& value);
// The first address feature of a container whose identifier equals the reference.
pugi::xml_node ZnajdzAdres(pugi::xml_node root, const QString& reference);

// One step of the share scan: a share of unrecognised kind (reported) or a share of the unit.
struct ShareHit {
    pugi::xml_node share;
    bool unrecognised = false;
};
// The share scan for a normalised registration-unit reference, in document order.
std::vector<ShareHit> SkanUdzialow(pugi::xml_node root, const QString& unit);

void WczytajDzialki(pugi::xml_node root, TDzialki& list);
QString NazwaObrebu(pugi::xml_node root, const QString& parcelId);
QString TestujDzialke(pugi::xml_node root, const QString& parcelId);
// Appends the addressees; every unrecognised-share report goes to reports (its message).
void WczytajWlascicieli(pugi::xml_node root, TWlascList& list, const QString& parcelId,
                        QStringList* reports = nullptr);
QString AdresPodmiotu(pugi::xml_node root, pugi::xml_node feature);
QString NazwaOsoby(pugi::xml_node person);

} // namespace PlainScan
