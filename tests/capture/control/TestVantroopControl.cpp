/*
 * Drives the built control through its exported functions and its instances' interface, with a
 * real wizard and a generated video. initTestCase loads the library once from a staged copy and
 * fetches the entry points and the class factory; init then gives each test a new host widget with
 * one instance. Property values are shared between instances and outlive them, so init empties the
 * three text properties, and tests that depend on the count or the finish flag set these
 * themselves. Wizard tests arm an action first and then open the wizard, which blocks until that
 * action closes it.
 */
#include "tests/capture/ModalAnswers.h"
#include "tests/capture/StagedControlFolder.h"
#include "tests/capture/media/TestVideos.h"

#include "capture/control/VantroopControl.h"
#include "registration/ControlRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <dlfcn.h>

using namespace Vantroop;

namespace {

// The container side of the property bag: a map of values.
class MapPropertyBag : public PropertyBag
{
public:
    // Logs the key even when the map lacks it, so a test can check both the order of the reads and
    // the use of defaults.
    QVariant Read(const QString &key, const QVariant &defaultValue) override
    {
        readKeys.append(key);
        return values.value(key, defaultValue);
    }
    // Only records the call and leaves the values map alone, so what is written does not come back
    // from a later Read.
    void Write(const QString &key, const QVariant &value, const QVariant &defaultValue) override
    {
        written.append({key, value, defaultValue});
    }

    struct Entry
    {
        QString key;
        QVariant value;
        QVariant defaultValue;
    };
    QMap<QString, QVariant> values;
    QStringList readKeys;
    QList<Entry> written;
};

class RecordingContainer : public ControlContainer
{
public:
    void PropertyChanged(const QString &name) override { changed.append(name); }
    QStringList changed;
};

// The box must exist in the wizard, as the found widget is used directly.
QString textOf(QWidget &wizard, const char *box)
{
    return wizard.findChild<QLineEdit *>(QString::fromLatin1(box))->text();
}

// The button's slots run before this returns, so the next statement already sees the new page. A
// disabled button ignores the click.
void click(QWidget &wizard, const char *button)
{
    wizard.findChild<QPushButton *>(QString::fromLatin1(button))->click();
}

} // namespace

// The control as a host uses it: the file loaded with dlopen, the class factory from
// DllGetClassObject, instances driven through _UserControl1.
class TestVantroopControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // Set before the library is loaded and before a registry is used, so that registration
        // writes under the temporary folder and not into the user's own configuration.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QVERIFY(m_controls.isValid());
        // RTLD_NOW makes an unresolved function fail here, with dlerror() telling which, and not
        // at some later call. RTLD_LOCAL keeps the control's symbols from being used to resolve
        // other libraries.
        m_library = dlopen(m_controls.filePath(QStringLiteral("vantroop.ocx")).toLocal8Bit(),
                           RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(m_library, dlerror());
        m_register = entry<DllRegisterServerFunction>("DllRegisterServer");
        m_unregister = entry<DllUnregisterServerFunction>("DllUnregisterServer");
        m_getClassObject = entry<DllGetClassObjectFunction>("DllGetClassObject");
        m_canUnloadNow = entry<DllCanUnloadNowFunction>("DllCanUnloadNow");
        // dlsym gives null for a name it does not find, so a missing entry point ends the run
        // here, before the first call through it.
        QVERIFY(m_register && m_unregister && m_getClassObject && m_canUnloadNow);
        QCOMPARE(m_getClassObject(ClassId, &m_factory), S_OK);
        QVERIFY(m_factory);

        QVERIFY(m_videos.isValid());
        m_video = m_videos.filePath(QStringLiteral("walk.avi"));
        QVERIFY(!TestVideos::make(m_video, TestVideos::availableFormats().first()).isEmpty());
    }

    void init()
    {
        m_host = std::make_unique<QWidget>();
        m_control = create();
        QVERIFY(m_control);
        // Clears what the previous test left in the shared state; the new instance would otherwise
        // start with it.
        put(Dispid_input_file_video, QString());
        put(Dispid_output_folder_video, QString());
        put(Dispid_application_language, QString());
    }

    // Deleting the host also destroys the instances created on it, so m_control must not be used
    // again until init has replaced it.
    void cleanup() { m_host.reset(); }

    void onlyTheFourEntryPointsAreExported()
    {
        // These are C++ functions, so they are looked up by their mangled names; finding either
        // would mean that internals are visible outside the library.
        QVERIFY(!dlsym(m_library, "_ZN16ControlRegistry6recordERK7QStringS2_"));
        QVERIFY(!dlsym(m_library, "_Z12controlStatev"));
    }

    void otherClassesAreNotAvailable()
    {
        ClassFactory *factory = nullptr;
        QCOMPARE(m_getClassObject("{00000000-0000-0000-0000-000000000000}", &factory),
                 CLASS_E_CLASSNOTAVAILABLE);
        QVERIFY(!factory);
        // The same class id in lower-case letters must lead to the same factory object.
        QCOMPARE(m_getClassObject("{7648941c-9f6f-4fa8-a6bb-02875a7572ba}", &factory), S_OK);
        QCOMPARE(factory, m_factory);
    }

    void registerRecordsTheClassWithThisFile()
    {
        const ControlRegistry registry;
        // Checked before the first registration, so that nothing is written if the registry lies
        // outside the temporary folder.
        QVERIFY(registry.filePath().startsWith(m_config.path()));
        QCOMPARE(m_register(), S_OK);
        QCOMPARE(registry.pathOf(QString::fromLatin1(ClassId)),
                 m_controls.filePath(QStringLiteral("vantroop.ocx")));
        // Registering again is no error.
        QCOMPARE(m_register(), S_OK);
        QCOMPARE(m_unregister(), S_OK);
        QCOMPARE(registry.pathOf(QString::fromLatin1(ClassId)), QString());
    }

    void canUnloadOnlyWithoutInstances()
    {
        // The instance made by init still holds the library; deleting its host destroys it and
        // lets the answer change.
        QCOMPARE(m_canUnloadNow(), S_FALSE);
        m_host.reset();
        QCOMPARE(m_canUnloadNow(), S_OK);
    }

    void faceIsTheCaptureFramesButton()
    {
        QWidget *face = m_control->Widget();
        QCOMPARE(face->parentWidget(), m_host.get());
        QCOMPARE(face->size(), QSize(84, 43));
        auto *button = face->findChild<QPushButton *>();
        QCOMPARE(button->text(), QStringLiteral("Capture Frames"));
        QCOMPARE(button->geometry(), QRect(0, 0, 84, 43));
        // Later size changes leave the button until fortose fits it again.
        face->resize(200, 60);
        QCOMPARE(button->size(), QSize(84, 43));
        // The wizard is cancelled at once, which shows that the button is fitted even in a run
        // that captures nothing.
        runWizard([](QWidget &wizard) { click(wizard, "Cmdcancel"); });
        QCOMPARE(button->geometry(), QRect(0, 0, 200, 60));
    }

    void putOnOneInstanceIsSeenByAnother()
    {
        _UserControl1 *other = create();
        RecordingContainer container;
        // Only m_control gets the container, so the names recorded below come from puts on that
        // instance, one for each put and in their order.
        m_control->SetContainer(&container);
        QCOMPARE(m_control->PutProperty(Dispid_output_folder_video, QStringLiteral("/frames")),
                 S_OK);
        QCOMPARE(m_control->PutProperty(Dispid_total_captured_frames, 12), S_OK);
        QCOMPARE(get(Dispid_output_folder_video, other), QVariant(QStringLiteral("/frames")));
        QCOMPARE(get(Dispid_total_captured_frames, other).toInt(), 12);
        // The value was put as an int, but it is read back as a 16-bit integer.
        QCOMPARE(get(Dispid_total_captured_frames, other).metaType(), QMetaType::fromType<qint16>());
        QCOMPARE(container.changed,
                 (QStringList{"output_folder_video", "total_captured_frames"}));
        // The container is a local variable while the control lives until cleanup, so it is
        // detached before it goes out of scope.
        m_control->SetContainer(nullptr);
    }

    void unknownMembersAndWrongTypesAreRefused()
    {
        QVariant value;
        QCOMPARE(m_control->GetProperty(0x12345, value), DISP_E_MEMBERNOTFOUND);
        // fortose is a method, so its id is refused for a put just like an unknown one.
        QCOMPARE(m_control->PutProperty(Dispid_fortose, QString()), DISP_E_MEMBERNOTFOUND);
        QCOMPARE(m_control->PutProperty(Dispid_total_captured_frames, QStringLiteral("many")),
                 DISP_E_TYPEMISMATCH);
    }

    void fortoseWithoutLanguageSetsEnglishAndReturnsEmpty()
    {
        QString languageAtLoad;
        // Starts non-empty, so the comparison with an empty string below proves that fortose wrote
        // to it.
        QString result = QStringLiteral("unset");
        const HResult hr = runWizard([&](QWidget &wizard) {
            languageAtLoad = get(Dispid_application_language).toString();
            // A failing check returns from this lambda only and skips the cancel click; the wizard
            // then stays open until the timer in ModalAnswers closes it after 20 seconds.
            QCOMPARE_NE(wizard.windowTitle(), QString());
            click(wizard, "Cmdcancel");
        }, &result);
        QCOMPARE(hr, S_OK);
        QCOMPARE(result, QString());
        QCOMPARE(languageAtLoad, QStringLiteral("English"));
        QCOMPARE(get(Dispid_application_language), QVariant(QStringLiteral("English")));
    }

    void eachFortoseStartsAtZeroAndFalse()
    {
        // Both values are spoiled before each run and read while the wizard is open, so the reset
        // must come before the wizard shows, and on the second run as well as the first.
        for (int run = 0; run < 2; ++run) {
            put(Dispid_total_captured_frames, 7);
            put(Dispid_application_terminated_by_finish, true);
            QVariant frames;
            QVariant finished;
            runWizard([&](QWidget &wizard) {
                frames = get(Dispid_total_captured_frames);
                finished = get(Dispid_application_terminated_by_finish);
                click(wizard, "Cmdcancel");
            });
            QCOMPARE(frames.toInt(), 0);
            QCOMPARE(finished, QVariant(false));
        }
    }

    void hostFolderIsProposedAtStep2()
    {
        const QString hostFolder = m_videos.filePath(QStringLiteral("chosen by host"));
        put(Dispid_output_folder_video, hostFolder);
        put(Dispid_input_file_video, m_video);
        QString atStep2;
        runWizard([&](QWidget &wizard) {
            // Two clicks lead from the first page to the one whose output box is read.
            click(wizard, "cmdnext");
            click(wizard, "cmdnext");
            atStep2 = textOf(wizard, "txtFields(6)");
            click(wizard, "Cmdcancel");
        });
        QCOMPARE(atStep2, hostFolder);
    }

    void buttonPathStartsWithAnEmptyOutputBox()
    {
        put(Dispid_output_folder_video, m_videos.filePath(QStringLiteral("chosen by host")));
        put(Dispid_input_file_video, m_video);
        put(Dispid_total_captured_frames, 3);
        // Starts as a non-empty text, so an action that never ran cannot pass for an empty box.
        QString atLoad = QStringLiteral("unset");
        QString atStep2;
        // Armed before the click at the end, because that click returns only after the wizard has
        // closed.
        ModalAnswers::onModal(QStringLiteral("frmwiz"), [&](QWidget &wizard) {
            atLoad = textOf(wizard, "txtFields(6)");
            click(wizard, "cmdnext");
            click(wizard, "cmdnext");
            atStep2 = textOf(wizard, "txtFields(6)");
            click(wizard, "Cmdcancel");
        });
        m_control->Widget()->findChild<QPushButton *>()->click();
        QCOMPARE(atLoad, QString());
        // The host's folder is ignored on this path: the proposal comes from the video instead,
        // walk.avi giving walk_01 beside it.
        QCOMPARE(atStep2, m_videos.filePath(QStringLiteral("walk_01")));
        // The button path resets nothing.
        QCOMPARE(get(Dispid_total_captured_frames).toInt(), 3);
    }

    void cancelAfterStep2KeepsTheFolder()
    {
        put(Dispid_input_file_video, m_video);
        // Set to true first, so the false expected below must come from the run itself.
        put(Dispid_application_terminated_by_finish, true);
        runWizard([&](QWidget &wizard) {
            // The third click leaves step 2, and by then the folder must exist and be stored;
            // cancelling afterwards takes back neither.
            for (int page = 0; page < 3; ++page)
                click(wizard, "cmdnext");
            click(wizard, "Cmdcancel");
        });
        const QString folder = m_videos.filePath(QStringLiteral("walk_01"));
        QCOMPARE(get(Dispid_output_folder_video), QVariant(folder));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(get(Dispid_application_terminated_by_finish), QVariant(false));
        QCOMPARE(get(Dispid_input_file_video), QVariant(m_video));
        // m_videos is shared by the tests and buttonPathStartsWithAnEmptyOutputBox also expects
        // walk_01, so the folder is not left behind.
        QDir(folder).removeRecursively();
    }

    void propertyBagKeysInOrderWithDefaults()
    {
        put(Dispid_input_file_video, QStringLiteral("/v/a.avi"));
        put(Dispid_total_captured_frames, 4);
        MapPropertyBag bag;
        // The only key the bag holds; the other four reads fall back to the defaults that the
        // control passes in.
        bag.values.insert(QStringLiteral("output_folder_video"), QStringLiteral("/v/a_01"));
        QCOMPARE(m_control->ReadProperties(bag), S_OK);
        const QStringList keys{"input_file_video", "output_folder_video",
                               "application_terminated_by_finish", "total_captured_frames",
                               "application_language"};
        QCOMPARE(bag.readKeys, keys);
        QCOMPARE(get(Dispid_output_folder_video), QVariant(QStringLiteral("/v/a_01")));
        // Keys the bag lacks leave their fields as they were.
        QCOMPARE(get(Dispid_input_file_video), QVariant(QStringLiteral("/v/a.avi")));
        QCOMPARE(get(Dispid_total_captured_frames).toInt(), 4);

        QCOMPARE(m_control->WriteProperties(bag), S_OK);
        QStringList writtenKeys;
        for (const MapPropertyBag::Entry &entry : std::as_const(bag.written)) {
            writtenKeys.append(entry.key);
            // The control passes each property's current value as its default too, so the two must
            // be equal for every key.
            QCOMPARE(entry.value, entry.defaultValue);
        }
        QCOMPARE(writtenKeys, keys);
        // Index 3 is total_captured_frames in the key order above, still the 4 put at the start
        // because the bag had no value for it.
        QCOMPARE(bag.written.at(3).value.toInt(), 4);
    }

private:
    template<typename Function>
    Function entry(const char *name)
    {
        return reinterpret_cast<Function>(dlsym(m_library, name));
    }

    // Gives null if the factory refuses, which init checks. The instance belongs to the host
    // widget, so the caller does not delete it.
    _UserControl1 *create()
    {
        _UserControl1 *control = nullptr;
        return m_factory->CreateInstance(m_host.get(), &control) == S_OK ? control : nullptr;
    }

    // Reads from m_control unless another instance is given.
    QVariant get(qint32 dispatchId, _UserControl1 *control = nullptr)
    {
        QVariant value;
        (control ? control : m_control)->GetProperty(dispatchId, value);
        return value;
    }

    void put(qint32 dispatchId, const QVariant &value)
    {
        // A failure here marks the test as failed but returns only from this helper, so the
        // calling test goes on.
        QCOMPARE(m_control->PutProperty(dispatchId, value), S_OK);
    }

    // Arms the action before calling fortose, which returns only when the wizard has closed. The
    // action must therefore close the wizard itself, and it may capture the caller's locals by
    // reference because it runs before this returns.
    HResult runWizard(std::function<void(QWidget &)> drive, QString *result = nullptr)
    {
        ModalAnswers::onModal(QStringLiteral("frmwiz"), std::move(drive));
        QString text;
        const HResult hr = m_control->fortose(text);
        if (result)
            *result = text;
        return hr;
    }

    QTemporaryDir m_config;
    StagedControlFolder m_controls;
    QTemporaryDir m_videos;
    QString m_video;
    // Stays open for the whole run, since the function pointers and the factory below point into
    // the library.
    void *m_library = nullptr;
    DllRegisterServerFunction m_register = nullptr;
    DllUnregisterServerFunction m_unregister = nullptr;
    DllGetClassObjectFunction m_getClassObject = nullptr;
    DllCanUnloadNowFunction m_canUnloadNow = nullptr;
    ClassFactory *m_factory = nullptr;
    // Owns the widgets of the instances created on it; m_control is only a pointer to one of
    // these.
    std::unique_ptr<QWidget> m_host;
    _UserControl1 *m_control = nullptr;
};

QTEST_MAIN(TestVantroopControl)
#include "TestVantroopControl.moc"
