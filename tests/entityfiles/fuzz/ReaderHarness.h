#pragma once

#include "core/LanguageTexts.h"
#include "entityfiles/EntityFiles.h"
#include "model/EntityManager.h"
#include "tests/support/RecordingUserMessages.h"
#include "views/OverviewCombinations.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// One editor's entity-file machinery over a temporary program folder, for feeding
// the readers one input after another.
class ReaderHarness
{
public:
    ReaderHarness();

    // Closes the entity of the previous input and loads the file.
    void load(const QString &path);
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    LanguageTexts m_texts;
    RecordingUserMessages m_messages;
    TEntityManager m_manager;
    OverviewCombinations m_overview;
    EntityFiles m_files;
};
