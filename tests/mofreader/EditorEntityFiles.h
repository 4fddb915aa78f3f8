#pragma once

#include "core/LanguageTexts.h"
#include "entityfiles/EntityMofWriter.h"
#include "model/EntityManager.h"
#include "tests/support/RecordingUserMessages.h"
#include "views/OverviewCombinations.h"

#include <QByteArray>
#include <QString>

// MOF files written by the editor's own writer, as the modeller finds them in a
// library. The entity's pictures are made in the folder given; some combinations of
// a simple or logical entity get pictures of their own.
class EditorMofFiles
{
public:
    enum class Kind { Plain, Simple, Logical };

    explicit EditorMofFiles(const QString &folder);

    // Makes an entity of that kind and saves it as folder/name.mof; the path, or an
    // empty text when the writer failed.
    QString save(Kind kind, const QString &name, const QString &description = QStringLiteral("A dog"));

    const TModellerEntity &entity() const { return *m_manager.Entity; }
    const OverviewCombinations &overview() const { return m_overview; }
    // The content of a picture of the folder, by file name.
    QByteArray picture(const QString &fileName) const;

private:
    void makePictures();
    void makeSimpleProperties();
    void makeLogicalProperties();
    void assignSomePictures();

    QString m_folder;
    LanguageTexts m_texts;
    RecordingUserMessages m_messages;
    TEntityManager m_manager{m_texts, m_messages};
    OverviewCombinations m_overview{m_manager, m_messages};
    EntityMofWriter m_writer{m_manager, m_overview};
};
