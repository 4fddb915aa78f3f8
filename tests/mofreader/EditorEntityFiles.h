#pragma once

#include "core/LanguageTexts.h"
#include "entityfiles/EntityMofWriter.h"
#include "entityfiles/EntityXmlWriter.h"
#include "model/EntityManager.h"
#include "tests/support/RecordingUserMessages.h"
#include "views/OverviewCombinations.h"

#include <QByteArray>
#include <QString>

// Entity files written by the editor's own writers, as the modeller finds them in a
// library. The entity's pictures are made in the folder given; some combinations of
// a simple or logical entity get pictures of their own.
class EditorEntityFiles
{
public:
    enum class Kind { Plain, Simple, Logical };

    explicit EditorEntityFiles(const QString &folder);

    // Make an entity of that kind and save it as folder/name.mof or folder/name.xml;
    // the path, or an empty text when the writer failed.
    QString saveMof(Kind kind, const QString &name,
                    const QString &description = QStringLiteral("A dog"));
    QString saveXml(Kind kind, const QString &name);

    const TModellerEntity &entity() const { return *m_manager.Entity; }
    const OverviewCombinations &overview() const { return m_overview; }
    // The content of a picture of the folder, by file name.
    QByteArray picture(const QString &fileName) const;

private:
    void makePictures();
    void makeEntity(Kind kind, const QString &description);
    void makeSimpleProperties();
    void makeLogicalProperties();
    void assignSomePictures();

    QString m_folder;
    LanguageTexts m_texts;
    RecordingUserMessages m_messages;
    TEntityManager m_manager{m_texts, m_messages};
    OverviewCombinations m_overview{m_manager, m_messages};
    EntityMofWriter m_mofWriter{m_manager, m_overview};
    EntityXmlWriter m_xmlWriter{m_manager, m_overview};
};
