#include "INxAppInfo.h"
#include "INxMediaObject.h"
#include "NMessageDialog.h"
#include "NxAppSettings.h"
#include "NxTranslations.h"
#include "NxCheckBox.h"
#include "NxConfig.h"
#include "NxCustomRadioButton.h"
#include "NxDataColumns.h"
#include "NxDialogDriver.h"
#include "NxMessageBoxWatch.h"
#include "NxModalOf.h"
#include "NxPushButton.h"
#include "NxSequence.h"
#include "NxSkinPalette.h"
#include "NxSpeechServiceDialog.h"
#include "NxSpeechToTextParamDialog.h"
#include "NxStudioClips.h"
#include "NxStudioMainWindow.h"
#include "NxStudioMediaBin.h"
#include "NxStudioMediaBinView.h"
#include "NxStudioMonitor.h"
#include "NxStudioPlayer.h"
#include "NxStudioSpeech.h"
#include "NxStudioSubtitleFile.h"
#include "NxStudioTimeline.h"
#include "NxStudioTimelineView.h"
#include "NxStudioTopUpDialog.h"
#include "NxTestFiles.h"
#include "NxTestHome.h"
#include "NxTestMedia.h"
#include "NxTextToSpeechParamDialog.h"
#include "NxTimelineClip.h"
#include "NxUsageAllowance.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QToolTip>

namespace
{
const QString Recording =
    QStringLiteral("/usr/share/pocketsphinx/test/data/librivox/sense_and_sensibility_01_austen_64kb-0870.wav");
constexpr int Transcribing = 90000; // ms: models load, then the recording is heard
constexpr qint64 Second = NxStudioTimeline::FrameRate.num;

double ffprobeSeconds(const QString& path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path});
    probe.waitForFinished();
    return probe.readAllStandardOutput().trimmed().toDouble();
}

// Clicks the button `which` of the next message box.
void answerNext(QObject* context, QMessageBox::StandardButton which)
{
    whenModalOf<QMessageBox>(context, [which](QMessageBox* box) { box->button(which)->click(); });
}

}

// The editor end to end on the offline engine, driven as a user would:
// importing, placing clips, the speech menu's dialogs, results landing on
// the timeline, and a purchase.
class StudioWindowTest : public QObject
{
    Q_OBJECT

    NxTestHome m_home;
    QTemporaryDir m_media;
    std::unique_ptr<NxStudioMainWindow> m_window;

    NxStudioTimeline* timeline() const { return m_window->timeline(); }
    QString media(const QString& name) const { return m_media.filePath(name); }

    QAction* action(const QString& text) const { return childCaptioned<QAction>(m_window.get(), text); }
    void trigger(const QString& text)
    {
        QVERIFY2(action(text), qPrintable(text));
        action(text)->trigger();
    }
    QList<NxTimelineClip*> clipsOf(int type) const
    {
        QList<NxTimelineClip*> clips;
        for (NxTimelineClip* clip : timeline()->clips())
            if (clip->type() == type)
                clips.append(clip);
        return clips;
    }
    void click(const QPoint& point)
    {
        QTest::mouseClick(m_window->timelineView(), Qt::LeftButton, Qt::NoModifier, point);
    }
    // Imports the file and, once read, clicks its row in the bin.
    bool importAndChoose(const QString& path)
    {
        m_window->importFiles({path});
        NxStudioMediaBin* bin = m_window->bin();
        const int row = bin->rowCount() - 1;
        if (!QTest::qWaitFor([&] { return bin->itemAt(row)->kind != NxStudioMediaBin::Reading; }))
            return false;
        NxStudioMediaBinView* view = m_window->binView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(bin->index(row)).center());
        return true;
    }
    // Imports the file, sets the playhead with a click on the ruler, adds
    // the file there and clicks its clip.
    NxTimelineClip* placeMedia(const QString& path, qint64 at)
    {
        if (!importAndChoose(path))
            return nullptr;
        click({m_window->timelineView()->geometryNow().x(at), NxStudioTimelineGeometry::RulerHeight / 2});
        trigger(QStringLiteral("Add to timeline"));
        NxTimelineClip* clip = timeline()->clips().constLast();
        timeline()->setSelection({});
        click(m_window->timelineView()->clipRect(clip).center());
        return clip;
    }
    // Speech ▸ Speech to text… with the clip choice, answered with OK.
    void transcribeSelection()
    {
        bool clipChosen = false;
        whenModalOf<NxSpeechToTextParamDialog>(this, [&](NxSpeechToTextParamDialog* dialog) {
            auto* clipRadio = childCaptioned<NxCustomRadioButton>(dialog, QStringLiteral("Clip selection"),
                                                                  &NxCustomRadioButton::displayText);
            clipChosen = clipRadio->isEnabled() && clipRadio->isChecked();
            dismissDialog(dialog, QStringLiteral("OK"));
        });
        trigger(QStringLiteral("Speech to text\u2026"));
        QVERIFY(clipChosen);
    }

private slots:
    void initTestCase()
    {
        if (!QFile::exists(Recording))
            QSKIP("pocketsphinx-testdata is not installed");
        qputenv("PULSE_SERVER", "unix:/nonexistent/nx-no-sound-output");
        // As the studio starts: in its remembered language, English (US) when none is.
        QVERIFY(NxTranslations::use(QStringLiteral("en_US")));
        QVERIFY(QFile::copy(Recording, media("speech.wav")));
        QVERIFY(writeBytes(media("silent.y4m"), silentVideo()) && writeBytes(media("notes.txt"), "not media\n"));
        // A picture with the recording as its sound.
        QVERIFY(NxTestMedia::ffmpeg({"-f", "lavfi", "-i", "testsrc=size=32x32:rate=25:duration=8", "-i", Recording, "-shortest",
                        media("talk.mkv")}));
    }
    void init()
    {
        m_window = std::make_unique<NxStudioMainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
    }

    void droppedFilesEnterTheBinAndFromItATrackWhereTheyAreDraggedDeletedAndUndone()
    {
        NxStudioMediaBin* bin = m_window->bin();
        QAbstractItemModelTester tester(bin, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Drags `mime` over `target` and drops it at `at`; whether the drag was welcome.
        const auto drop = [](QWidget* target, const QPoint& at, const QMimeData* mime) {
            QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            return enter.isAccepted();
        };
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(media("speech.wav")), QUrl::fromLocalFile(media("silent.y4m")),
                       QUrl::fromLocalFile(media("notes.txt"))});
        QVERIFY(drop(m_window.get(), QPoint(10, 10), &files));

        QCOMPARE(bin->rowCount(), 3);
        QCOMPARE(bin->readingCount(), 3);
        QTRY_COMPARE(bin->readingCount(), 0);
        QCOMPARE(bin->rowCount(), 2); // not media: left the bin again
        QStringList read;
        for (int row = 0; row < 2; ++row)
            read << QStringLiteral("%1 %2").arg(bin->itemAt(row)->kind).arg(bin->itemAt(row)->seconds, 0, 'f', 1);
        QCOMPARE(read, QStringList({QStringLiteral("%1 7.1").arg(NxStudioMediaBin::Audio),
                                    QStringLiteral("%1 1.0").arg(NxStudioMediaBin::Video)}));

        // The recording dragged from the bin onto the first audio track, 3 s in.
        NxStudioTimelineView* view = m_window->timelineView();
        const NxStudioTimelineGeometry geometry = view->geometryNow();
        const int audioRow = geometry.rowOfTrack(NxSequence::AudioTrack);
        std::unique_ptr<QMimeData> mime(bin->mimeData({bin->index(0)}));
        const QPoint at(geometry.x(3 * Second), geometry.rowRect(audioRow, 0).center().y());
        QVERIFY(drop(view, at, mime.get()));
        QCOMPARE(timeline()->clips().size(), 1);
        NxTimelineClip* clip = timeline()->clips().first();
        QCOMPARE(clip->position(), 3 * Second);
        QCOMPARE(clip->track(), int(NxSequence::AudioTrack));
        QCOMPARE(timeline()->selection(), QList<NxTimelineClip*>{clip});

        // What the user sees: the audio clip's colour where it lies, and only there.
        const auto greenAt = [view](const QPoint& point) {
            const QRgb pixel = view->grab().toImage().pixel(point);
            return qGreen(pixel) > qRed(pixel) + 40;
        };
        const QPoint before = view->clipRect(clip).center();
        QVERIFY(greenAt(before));
        QVERIFY(greenAt(QPoint(geometry.x(4 * Second), before.y())));

        // Two seconds to the right with the mouse, then undone.
        const QPoint after(geometry.x(2 * Second) - geometry.x(0) + before.x(), before.y());
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, before);
        for (const QPoint& step : {(before + after) / 2, after}) {
            // QTest::mouseMove only moves the cursor; a drag needs the button held.
            QMouseEvent move(QEvent::MouseMove, step, view->mapToGlobal(step), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, after);
        QCOMPARE(clip->position(), 5 * Second);
        QVERIFY(!greenAt(QPoint(geometry.x(4 * Second), before.y()))); // where it began, no longer
        trigger(QStringLiteral("Undo Move clip"));
        QCOMPARE(clip->position(), 3 * Second);

        trigger(QStringLiteral("Delete"));
        QVERIFY(!timeline()->isOnTimeline(clip));
        QVERIFY(!greenAt(before));
        trigger(QStringLiteral("Undo Delete clip"));
        QVERIFY(timeline()->isOnTimeline(clip));
        QVERIFY(greenAt(before));
    }

    void theBinAndTheClipAgreeOnALength_data()
    {
        columns<double, qint64>({"seconds", "frames"});
        QTest::newRow("between two frames: the frame that holds the end") << 1.649 << qint64(42);
        QTest::newRow("on a frame, though seconds times rate overshoots it") << 1.12 << qint64(28);
    }
    void theBinAndTheClipAgreeOnALength()
    {
        QFETCH(double, seconds); QFETCH(qint64, frames);
        const QString path = media(QStringLiteral("cut-%1.wav").arg(seconds));
        QVERIFY(NxTestMedia::ffmpeg({"-i", Recording, "-t", QString::number(seconds), path}));
        const NxTimelineClip* clip = placeMedia(path, 0);
        QVERIFY(clip);
        QCOMPARE(clip->length(), frames);
        const QModelIndex item = m_window->bin()->index(m_window->bin()->rowCount() - 1);
        QCOMPARE(item.data(NxStudioMediaBin::SecondsRole).toDouble(), NxStudioTimeline::FrameRate.framesToSecondsF(frames));
    }

    void theEmptyBinKeepsTheMenuPathOnOneLine()
    {
        // However narrow the bin, a line may break only where the text allows it.
        const QString hint = NxStudioMediaBinView::emptyHint();
        const int from = hint.indexOf(QStringLiteral("File")), to = hint.indexOf(QStringLiteral("Import\u2026")) + 7;
        QVERIFY(from >= 0 && to > from);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, hint);
        breaks.setPosition(from);
        QVERIFY2(breaks.toNextBoundary() >= to, qPrintable(hint));
    }

    void shortcutsLeaveTheDesktopsKeysAlone()
    {
        // A terminal, the screen lock, the desktop, logging out, killing a window.
        const QStringList desktop{"Ctrl+Alt+T", "Ctrl+Alt+L", "Ctrl+Alt+D", "Ctrl+Alt+Del", "Ctrl+Alt+Esc", "Ctrl+Alt+Backspace"};
        QStringList taken;
        for (const QAction* action : m_window->findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts()) {
                const QString keys = key.toString();
                QVERIFY2(!desktop.contains(keys) && !taken.contains(keys), qPrintable(action->text() + ": " + keys));
                taken << keys;
            }
    }

    void aTextIsEditedByDoubleClickAsOneStep()
    {
        timeline()->addClips(NxStudioClips::fromCues({{0, 3000, QStringLiteral("Hello")}}, 0, *timeline()),
                             QStringLiteral("Add subtitles"));
        NxTimelineClip* clip = timeline()->clips().first();
        const QPoint centre = m_window->timelineView()->clipRect(clip).center();
        QObject watch;
        bool multiLine = false;
        whenModalOf<QInputDialog>(&watch, [&](QInputDialog* dialog) {
            multiLine = dialog->findChild<QPlainTextEdit*>() && dialog->findChild<QPlainTextEdit*>()->isVisible();
            QCOMPARE(dialog->textValue(), QStringLiteral("Hello"));
            dialog->setTextValue(QStringLiteral("Two\nlines"));
            static_cast<QDialog*>(dialog)->accept(); // as its Save button does
        });
        QTest::mouseDClick(m_window->timelineView(), Qt::LeftButton, Qt::NoModifier, centre);
        QVERIFY(multiLine);
        QCOMPARE(NxStudioClips::textOf(clip), QStringLiteral("Two\nlines"));
        QHelpEvent help(QEvent::ToolTip, centre, m_window->timelineView()->mapToGlobal(centre));
        QApplication::sendEvent(m_window->timelineView(), &help);
        QVERIFY2(QToolTip::isVisible() && QToolTip::text().contains("Two\nlines"), qPrintable(QToolTip::text()));
        trigger(QStringLiteral("Undo Edit text"));
        QCOMPARE(NxStudioClips::textOf(clip), QStringLiteral("Hello"));
    }

    void subtitlesExportInTimeOrderAndReplaceNothingUnasked()
    {
        // The later cue first, and the earlier one on a second track under it.
        timeline()->addClips(NxStudioClips::fromCues({{4000, 5000, QStringLiteral("Second")}}, 0, *timeline()), "a");
        timeline()->addClips(NxStudioClips::fromCues({{0, 5000, QStringLiteral("First\nline")}}, 0, *timeline()), "b");
        const QString path = media("export.srt");
        QVERIFY(writeBytes(path, "kept"));
        QObject watch;
        bool askedToReplace = false;
        whenModalOf<QFileDialog>(&watch, [&](QFileDialog* dialog) {
            dialog->selectFile(path);
            whenModalOf<QMessageBox>(&watch, [&, dialog](QMessageBox* question) {
                askedToReplace = true;
                question->button(QMessageBox::No)->click();
                dialog->reject();
            });
            static_cast<QDialog*>(dialog)->accept(); // as its Save button does
        });
        trigger(QStringLiteral("Export subtitles\u2026"));
        QVERIFY(askedToReplace);
        QCOMPARE(bytesOf(path), QByteArray("kept"));

        QVERIFY(QFile::remove(path));
        whenModalOf<QFileDialog>(&watch, [&](QFileDialog* dialog) {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        trigger(QStringLiteral("Export subtitles\u2026"));
        QCOMPARE(bytesOf(path), QByteArray("1\n00:00:00,000 --> 00:00:05,000\nFirst\nline\n\n"
                                           "2\n00:00:04,000 --> 00:00:05,000\nSecond\n\n"));
    }

    void unsavedWorkIsAskedAboutBeforeItIsLost()
    {
        const QString path = media("edit.nxproj");
        QVERIFY(m_window->saveProject(path));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("edit.nxproj \u2014 nx-studio"));
        timeline()->addClips(NxStudioClips::title(QStringLiteral("Hello"), 0, *timeline()), QStringLiteral("Add title"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("edit.nxproj* \u2014 nx-studio"));

        QObject watch;
        answerNext(&watch, QMessageBox::Cancel);
        trigger(QStringLiteral("New"));
        QCOMPARE(timeline()->clips().size(), 1);
        answerNext(&watch, QMessageBox::Save);
        QVERIFY(m_window->close());
        QVERIFY(bytesOf(path).contains("\"Hello\""));

        // Open Recent brings it back as saved.
        init();
        auto* recent = childCaptioned<QMenu>(m_window.get(), QStringLiteral("Open Recent"), &QMenu::title);
        emit recent->aboutToShow();
        QAction* opened = childCaptioned<QAction>(recent, QStringLiteral("edit.nxproj"));
        QVERIFY(opened);
        opened->trigger();
        QCOMPARE(NxStudioClips::textOf(timeline()->clips().value(0)), QStringLiteral("Hello"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("edit.nxproj \u2014 nx-studio"));

        m_window->importFiles({media("silent.y4m")});
        QCOMPARE(m_window->windowTitle(), QStringLiteral("edit.nxproj* \u2014 nx-studio"));
        answerNext(&watch, QMessageBox::Discard);
        trigger(QStringLiteral("New"));
        QVERIFY(timeline()->clips().isEmpty());
        QCOMPARE(m_window->bin()->rowCount(), 0);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Untitled \u2014 nx-studio"));
    }

    void workLeftByAKilledEditorIsOfferedBack()
    {
        QProcess lost, running;
        for (QProcess* editor : {&lost, &running}) {
            editor->start(QStringLiteral(NXTEST_STUDIO_CHILD), {editor == &lost ? "Lost work" : "Still running"});
            QVERIFY(editor->waitForReadyRead(Transcribing));
        }
        const QString lostFile = QString::fromLocal8Bit(lost.readAllStandardOutput().trimmed());
        const QString runningFile = QString::fromLocal8Bit(running.readAllStandardOutput().trimmed());
        const auto stop = qScopeGuard([&] {
            running.kill();
            running.waitForFinished();
        });
        lost.kill(); // SIGKILL: it cannot remove its autosave
        QVERIFY(lost.waitForFinished());
        QVERIFY(QFile::exists(lostFile) && QFile::exists(runningFile));

        QObject watch;
        whenModal(&watch, [](QWidget* modal) {
            auto* restore = childCaptioned<QAbstractButton>(modal, QStringLiteral("Restore"));
            QVERIFY(restore);
            restore->click();
        });
        m_window->offerAutosaves();
        QCOMPARE(timeline()->clips().size(), 1);
        QCOMPARE(NxStudioClips::textOf(timeline()->clips().first()), QStringLiteral("Lost work"));
        QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("Untitled*")));
        // Taken over as this editor's autosave; the running editor's is left alone.
        QVERIFY(!QFile::exists(lostFile) && QFile::exists(m_window->autosavePath()));
        QVERIFY(QFile::exists(runningFile));

        // Nothing more to offer: a running editor's work is its own.
        bool asked = false;
        {
            QObject second;
            whenModal(&second, [&](QWidget* modal) {
                asked = true;
                qobject_cast<QDialog*>(modal)->done(QDialog::Rejected);
            });
            m_window->offerAutosaves();
        }
        QVERIFY(!asked);
        answerNext(&watch, QMessageBox::Discard);
        QVERIFY(m_window->close());
        QVERIFY(!QFile::exists(m_window->autosavePath()));
    }

    void theRulerScrubsAndThePlaybackKeysDriveTheMonitor()
    {
        QVERIFY(NxTestMedia::video(media("moving.mp4"), QSize(320, 240), 4, true));
        NxTimelineClip* clip = placeMedia(media("moving.mp4"), 0);
        QVERIFY(clip);
        const qint64 last = timeline()->sequence()->length() - 1;
        NxStudioTimelineView* view = m_window->timelineView();
        NxStudioMonitor* monitor = m_window->monitor();
        const auto mouse = [view](QEvent::Type type, qint64 frame, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPoint(view->geometryNow().x(frame), NxStudioTimelineGeometry::RulerHeight / 2),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        };
        // The playhead follows the mouse along the ruler, and the picture follows it.
        mouse(QEvent::MouseButtonPress, Second, Qt::LeftButton);
        mouse(QEvent::MouseMove, 2 * Second, Qt::LeftButton);
        QCOMPARE(timeline()->playhead(), 2 * Second);
        mouse(QEvent::MouseMove, 3 * Second, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, 3 * Second, Qt::NoButton);
        QCOMPARE(timeline()->playhead(), 3 * Second);
        QTRY_COMPARE(monitor->shownPosition(), 3 * Second);

        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        const auto key = [this](Qt::Key key) { QTest::keyClick(m_window->timelineView(), key); };
        key(Qt::Key_Escape); // Left and Right would move the clip placeMedia selected
        key(Qt::Key_End);
        QCOMPARE(timeline()->playhead(), last);
        key(Qt::Key_Home);
        QCOMPARE(timeline()->playhead(), 0);
        for (Qt::Key each : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
            key(each);
        QCOMPARE(timeline()->playhead(), 1);
        QTRY_COMPARE(monitor->shownPosition(), 1);

        // Space plays and pauses; the playhead moves with the picture.
        key(Qt::Key_Space);
        QVERIFY(monitor->isPlaying());
        QTRY_VERIFY(timeline()->playhead() > Second / 2);
        key(Qt::Key_Space);
        QVERIFY(!monitor->isPlaying());
        const qint64 paused = timeline()->playhead();
        QTRY_COMPARE(monitor->shownPosition(), paused);
        QCOMPARE(timeline()->playhead(), paused);

        // Played to the end, it stops there.
        timeline()->setPlayhead(last - Second / 2);
        QSignalSpy playing(monitor, &NxStudioMonitor::playingChanged);
        key(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(playing.count(), 2, 5000);
        QCOMPARE(playing.last().first().toBool(), false);
        QVERIFY(!monitor->isPlaying());
        QCOMPARE(timeline()->playhead(), last);
        QVERIFY(monitor->player()->shownFrames() > 0);

        // A text field keeps its keys.
        auto* field = new QLineEdit(m_window.get());
        field->show();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("a b"));
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Right);
        QCOMPARE(field->text(), QStringLiteral("a b"));
        QCOMPARE(field->cursorPosition(), 1);
        QVERIFY(!monitor->isPlaying());
        QCOMPARE(timeline()->playhead(), last);
    }

    void skinLanguageAndLayoutAreRemembered()
    {
        trigger(QStringLiteral("Light"));
        trigger(QStringLiteral("Deutsch"));
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 NxSkinPalette::Color(NxSkinPalette::LightSkin, NxSkinColor::Varnelo_Background_Surface1));
        m_window->resize(900, 600);
        QVERIFY(m_window->close());

        init();
        QCOMPARE(m_window->size(), QSize(900, 600));
        // Languages are named in themselves; the skins' names are German now.
        QAction* light = action(NxStudioMainWindow::tr("Light"));
        QVERIFY(light && light->isChecked() && action(QStringLiteral("Deutsch"))->isChecked());
        QCOMPARE(NxAppSettings::GetInstance()->GetSettings()->GetGeneralSetting()->GetLanguage(), 2);
        trigger(QStringLiteral("English (US)"));
        QTRY_VERIFY(action(QStringLiteral("Dark"))); // the open window speaks English again
        trigger(QStringLiteral("Dark"));
    }

    void theStatusBarNamesTheSpeechEngineWithoutCredentials()
    {
        const QString section = QStringLiteral("RemoteSpeech"), key = QStringLiteral("ServerUrl");
        NxConfig::Instance().SetAppValue(section, key, "http://editor:secret@127.0.0.1:1/v1?key=secret", false);
        const auto forget = qScopeGuard([&] { NxConfig::Instance().SetAppValue(section, key, QString(), false); });
        init(); // a window started on that configuration
        QStringList texts;
        for (QLabel* label : m_window->statusBar()->findChildren<QLabel*>())
            if (label->isVisible())
                texts.append(label->text());
        QVERIFY2(texts.contains("Speech engine: http://127.0.0.1:1/v1") && !texts.join(' ').contains("secret"),
                 qPrintable(texts.join(" | ")));
    }

    void theServicesWindowOpensRestoredAfterBeingMinimised()
    {
        NxSpeechServiceDialog* services = m_window->speech()->serviceDialog();
        trigger(QStringLiteral("Voice-text services"));
        services->showMinimized();
        trigger(QStringLiteral("Voice-text services"));
        QVERIFY(services->isVisible());
        QVERIFY(!(services->windowState() & Qt::WindowMinimized));
    }

    void theSpeechMenuSaysWhatItNeeds_data()
    {
        columns<QString, bool, QString>({"action", "german", "text"});
        QTest::newRow("speech to text on an empty timeline")
            << "Speech to text\u2026" << false << "Put an audio or video clip on the timeline first.";
        QTest::newRow("text to speech without a title")
            << "Text to speech (classic)\u2026" << false << "Select one or more title or subtitle clips on the timeline first.";
        // The dialog starts on a language this computer hears, not the German of the user's interface.
        QTest::newRow("speech to text in a language this computer has no model for") << "Speech to text\u2026" << true
            << "This computer transcribes English only; set a speech server for German (see README)";
    }
    void theSpeechMenuSaysWhatItNeeds()
    {
        QFETCH(QString, action); QFETCH(bool, german); QFETCH(QString, text);
        NGeneralSettings* general = NxAppSettings::GetInstance()->GetSettings()->GetGeneralSetting();
        const auto restore = qScopeGuard([general] { general->SetLanguage(1); });
        if (german) {
            general->SetLanguage(2); // without installing its translation
            QVERIFY(placeMedia(media("speech.wav"), 0));
            whenModalOf<NxSpeechToTextParamDialog>(this, [](NxSpeechToTextParamDialog* dialog) {
                auto* languages = dialog->findChild<QComboBox*>();
                QCOMPARE(languages->currentData(), QVariant(1)); // English (US)
                languages->setCurrentIndex(languages->findText(QStringLiteral("German (Germany)")));
                QVERIFY(languages->currentIndex() >= 0);
                dismissDialog(dialog, QStringLiteral("OK"));
            });
        }
        QString shown;
        whenMessageBoxOpens(this, [&](NMessageDialog* box) {
            for (QLabel* label : box->findChildren<QLabel*>())
                shown += label->text();
            answerBox(box, QStringLiteral("OK"));
        });
        trigger(action);
        QVERIFY2(shown.contains(text), qPrintable(shown));
        QVERIFY(!m_window->speech()->serviceDialog()->isVisible()); // no task started
    }

    // A video's picture and sound are one recording: transcribed as one task.
    void aPurchaseTopsUpAndTheClipGetsSubtitleClipsAtItsCueTimes()
    {
        NxUsageAllowance& allowance = NxUsageAllowance::instance();
        QVERIFY(allowance.consumeSeconds(allowance.seconds() - 2));
        NxTimelineClip* recording = placeMedia(media("talk.mkv"), 2 * Second);
        QVERIFY(recording);
        QCOMPARE(recording->position(), 2 * Second);
        QCOMPARE(timeline()->selection().size(), 2);
        QString tip;
        whenMessageBoxOpens(this, [&](NMessageDialog* box) {
            tip = box->windowTitle();
            whenModalOf<NxStudioTopUpDialog>(this, [](NxStudioTopUpDialog* topUp) { dismissDialog(topUp, QStringLiteral("Top up")); });
            answerBox(box, QStringLiteral("Purchase more"));
        });
        transcribeSelection();
        QTableView* table = nullptr; // the services window's tab on show
        for (QTableView* shown : m_window->speech()->serviceDialog()->findChildren<QTableView*>())
            table = shown->isVisible() ? shown : table;
        QVERIFY(table && table->model()->rowCount() == 1);
        QTRY_VERIFY_WITH_TIMEOUT(!clipsOf(INxClip::Subtitle).isEmpty(), Transcribing);
        QCOMPARE(tip, QStringLiteral("Speech-to-Text Allowance"));
        // Two seconds left, an hour bought, about seven used.
        QVERIFY2(allowance.seconds() > 3600 - 10 && allowance.seconds() < 3600, qPrintable(QString::number(allowance.seconds())));

        // Where the engine put the cues, moved by the clip's place on the timeline.
        QString error;
        const QVector<NxStudioCue> cues = NxStudioSubtitleFile::read(
            INxAppInfo::getInstance()->getPath(INxAppInfo::SpeechToTextSubtitleFolder) + QStringLiteral("/Clip_talk.srt"), &error);
        const QList<NxTimelineClip*> subtitles = clipsOf(INxClip::Subtitle);
        QCOMPARE(subtitles.size(), cues.size());
        for (int i = 0; i < cues.size(); ++i) {
            QCOMPARE(subtitles.at(i)->position(), 2 * Second + (cues.at(i).start * Second + 500) / 1000);
            QVERIFY(subtitles.at(i)->position() + subtitles.at(i)->length() <= recording->position() + recording->length() + 1);
        }

        // One step takes them all away again.
        trigger(QStringLiteral("Undo Add subtitles"));
        QVERIFY(clipsOf(INxClip::Subtitle).isEmpty());
    }

    void theStatusBarStopsAnnouncingEndedTasks_data()
    {
        columns<bool>({"fails"});
        QTest::newRow("the transcription fails: its file is gone") << true;
        QTest::newRow("closing the services window clears the running task") << false;
    }
    void theStatusBarStopsAnnouncingEndedTasks()
    {
        QFETCH(bool, fails);
        const QString path = media(QStringLiteral("announced-%1.wav").arg(fails));
        QVERIFY(QFile::copy(media("speech.wav"), path));
        QVERIFY(placeMedia(path, 0));
        // The monitor opens the file for its picture first: MLT 7.12 crashes
        // when a file vanishes while it opens it.
        QSignalSpy shown(m_window->monitor(), &NxStudioMonitor::frameShown);
        QTRY_VERIFY(!shown.isEmpty());
        if (fails)
            QVERIFY(QFile::remove(path));
        NxSpeechServiceDialog* services = m_window->speech()->serviceDialog();
        QSignalSpy finished(services, &NxSpeechServiceDialog::sigTaskFinish);
        transcribeSelection();
        const QString announced = QStringLiteral("Transcribing 1 clip\u2026");
        QCOMPARE(m_window->statusBar()->currentMessage(), announced);
        if (fails) {
            QVERIFY(finished.wait(Transcribing));
        } else {
            whenMessageBoxOpens(this, [](NMessageDialog* box) { answerBox(box, QStringLiteral("Yes")); });
            QVERIFY(services->close());
        }
        QTRY_VERIFY(m_window->statusBar()->currentMessage() != announced);
        if (fails) // the clip by its name, and the engine's reason in the user's words
            QTRY_COMPARE(m_window->statusBar()->currentMessage(),
                         QStringLiteral("announced-1 could not be transcribed: \"announced-1.wav\" is not there: "
                                        "put it back or reconnect its drive, then retry."));
    }

    void aBinFileChosenAfterAClipIsWhatClipSelectionTranscribes()
    {
        QVERIFY(placeMedia(media("speech.wav"), 0));
        const QString path = media("material.wav");
        QVERIFY(QFile::copy(media("speech.wav"), path));
        QVERIFY(importAndChoose(path));
        NxStudioMediaBin* bin = m_window->bin();
        transcribeSelection();
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Transcribing 1 file\u2026"));
        QTRY_VERIFY_WITH_TIMEOUT(!bin->match(bin->index(0), NxStudioMediaBin::PathRole, "Material_material.srt", 1,
                                             Qt::MatchEndsWith).isEmpty(), Transcribing);
        QVERIFY(clipsOf(INxClip::Subtitle).isEmpty());
    }

    // A preview tried on the way says why it is silent: initTestCase leaves no sound output.
    void aSpokenTitleBecomesAnAudioClipAtTheTitle()
    {
        click({m_window->timelineView()->geometryNow().x(4 * Second), NxStudioTimelineGeometry::RulerHeight / 2});
        whenModalOf<QInputDialog>(this, [](QInputDialog* input) {
            QTest::keyClicks(input->findChild<QLineEdit*>(), QStringLiteral("Welcome to the studio"));
            QTest::keyClick(input, Qt::Key_Return);
        });
        trigger(QStringLiteral("Add title\u2026"));
        QCOMPARE(clipsOf(INxClip::Title).size(), 1);
        NxTimelineClip* title = clipsOf(INxClip::Title).first();
        QCOMPARE(title->position(), 4 * Second);
        QCOMPARE(timeline()->selection(), QList<NxTimelineClip*>{title});

        bool matched = false;
        whenModalOf<NxTextToSpeechParamDialog>(this, [&](NxTextToSpeechParamDialog* dialog) {
            matched = dialog->findChild<NxCheckBox*>()->isChecked();
            const QList<QWidget*> widgets = dialog->findChildren<QWidget*>();
            const auto tile = std::find_if(widgets.begin(), widgets.end(),
                                           [](QWidget* widget) { return widget->inherits("NxVoiceItem"); });
            QVERIFY(tile != widgets.end());
            QTest::mouseDClick(*tile, Qt::LeftButton);
            QTRY_VERIFY2(m_window->statusBar()->currentMessage().contains(QLatin1String("no sound output")),
                         qPrintable(m_window->statusBar()->currentMessage()));
            dismissDialog(dialog, QStringLiteral("OK"));
        });
        trigger(QStringLiteral("Text to speech\u2026"));
        QVERIFY(matched);
        QTRY_COMPARE_WITH_TIMEOUT(clipsOf(INxClip::Audio).size(), 1, Transcribing);

        const NxTimelineClip* voice = clipsOf(INxClip::Audio).first();
        QCOMPARE(voice->position(), title->position());
        const double seconds = ffprobeSeconds(voice->media()->filePath());
        QVERIFY2(seconds > 0.5, qPrintable(voice->media()->filePath()));
        QVERIFY2(qAbs(NxStudioTimeline::FrameRate.framesToSecondsF(voice->length()) - seconds) <= 1.0 / Second,
                 qPrintable(QString::number(seconds)));
    }
};

QTEST_MAIN(StudioWindowTest)
#include "tst_studiowindow.moc"
