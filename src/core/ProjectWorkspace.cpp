/*
 * Passes each member references to those built before it: the source gets the reader, the document
 * gets the source.
 */
#include "core/ProjectWorkspace.h"

ProjectWorkspace::ProjectWorkspace(const QString& templatesFolder)
    : m_source(m_reader), m_document(m_source, templatesFolder), m_file(m_document, m_recentFiles),
      m_commands(m_document, m_file) {}
