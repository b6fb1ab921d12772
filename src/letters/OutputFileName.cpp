/*
 * Builds the proposed letter file name from a template reference and a work identifier.
 */
#include "letters/OutputFileName.h"

#include "services/TextUtils.h"

QString ProposedOutputFileName(const QString& templateReference, const QString& idRoboty) {
    QString name = templateReference;
    const qsizetype dot = name.lastIndexOf(u'.');
    // The extension is cut only after the last backslash, so "a.b\c" keeps its whole name.
    if (dot > name.lastIndexOf(u'\\'))
        name.truncate(dot);
    name.remove(u'!');
    name.replace(u'\\', u'_').replace(u' ', u'_');
    return name + TextUtils::ValidFileName(QStringLiteral("_") + idRoboty);
}
