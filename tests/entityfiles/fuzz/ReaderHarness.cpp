/*
 * Wires the entity-file machinery to the temporary folder and clears what one input leaves behind.
 */
#include "ReaderHarness.h"

ReaderHarness::ReaderHarness()
    : m_manager(m_texts, m_messages)
    , m_overview(m_manager, m_messages)
    , m_files(m_manager, m_overview, m_folder.path() + u'/')
{
}

void ReaderHarness::load(const QString &path)
{
    m_manager.CloseEntity();
    m_files.LoadEntityFile(path);
    // Kept messages would pile up over a long run.
    m_messages.texts.clear();
}
