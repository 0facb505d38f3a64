#include "INxTextToSpeechQuery.h"
#include "NxTestHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

const QString Data = QStringLiteral(NXTEST_POCKETSPHINX_DATA);
const QString Recording = Data + QStringLiteral("/librivox/sense_and_sensibility_01_austen_64kb-0870.wav");
// Transcription and synthesis of a few seconds, slower under a sanitizer.
constexpr int RunTimeout = 240000;

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
    QStringList outLines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

Run studio(const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(NXTEST_STUDIO), arguments);
    Run run;
    if (!process.waitForFinished(RunTimeout) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// What FFmpeg finds in `file`: "codec_name=...", "duration=..." lines.
QString probe(const QString& file)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "stream=codec_name:format=duration",
                                               "-of", "default=noprint_wrappers=1", file});
    ffprobe.waitForFinished(RunTimeout);
    return ffprobe.exitCode() == 0 ? QString::fromUtf8(ffprobe.readAllStandardOutput()) : QString();
}

double durationIn(const QString& probed)
{
    static const QRegularExpression duration(QStringLiteral("duration=([0-9.]+)"));
    return duration.match(probed).captured(1).toDouble();
}

QString readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool writeFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The environment of a machine without a display.
QProcessEnvironment headless()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(display));
    return environment;
}

QList<NxTextToSpeechVoiceInfo> catalogue()
{
    QList<NxTextToSpeechVoiceInfo> voices;
    INxTextToSpeechQuery* query = INxTextToSpeechQuery::create();
    query->getVoiceList(voices);
    query->release();
    return voices;
}

} // namespace

class tst_StudioCli : public QObject
{
    Q_OBJECT

    NxTestHome m_home;
    QTemporaryDir m_files;

private slots:
    void initTestCase()
    {
        if (!QFile::exists(Recording))
            QSKIP("pocketsphinx-testdata is not installed");
        // A second of grey 16x16 video and no sound.
        QByteArray video("YUV4MPEG2 W16 H16 F25:1 Ip A1:1 C420jpeg\n");
        for (int frame = 0; frame < 25; ++frame)
            video += "FRAME\n" + QByteArray(16 * 16 * 3 / 2, '\x80');
        QVERIFY(writeFile(m_files.filePath("silent.y4m"), video));
    }

    void badArgumentsExitWithTwoAndStartNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        const QString folder = m_files.path();
        QTest::newRow("unknown option") << QStringList{"--bogus"};
        QTest::newRow("files and no display") << QStringList{Recording};
        QTest::newRow("transcribe nothing") << QStringList{"transcribe"};
        QTest::newRow("transcribe a missing file") << QStringList{"transcribe", folder + "/missing.wav"};
        QTest::newRow("transcribe a folder") << QStringList{"transcribe", folder};
        QTest::newRow("transcribe, unknown option") << QStringList{"transcribe", Recording, "--fast"};
        QTest::newRow("transcribe, language by name") << QStringList{"transcribe", Recording, "--language", "English"};
        QTest::newRow("transcribe into a file") << QStringList{"transcribe", Recording, "--out", Recording};
        QTest::newRow("speak nothing") << QStringList{"speak"};
        QTest::newRow("speak blanks") << QStringList{"speak", "  "};
        QTest::newRow("speak two texts") << QStringList{"speak", "one", "two"};
        QTest::newRow("speak too fast") << QStringList{"speak", "hi", "--speed", "3"};
        QTest::newRow("speak, pitch in words") << QStringList{"speak", "hi", "--pitch", "high"};
        QTest::newRow("speak, unknown voice") << QStringList{"speak", "hi", "--voice", "99999"};
        QTest::newRow("speak into a folder") << QStringList{"speak", "hi", "--out", folder};
        QTest::newRow("voices of no language") << QStringList{"voices", "--language", "xx-XX"};
        QTest::newRow("voices, stray argument") << QStringList{"voices", "all"};
    }
    void badArgumentsExitWithTwoAndStartNothing()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir home;
        QProcessEnvironment environment = headless();
        environment.insert(QStringLiteral("NXSPEECH_HOME"), home.path());
        const Run run = studio(arguments, environment);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
        QVERIFY2(run.err.contains(QLatin1String("Try 'nx-studio")), qPrintable(run.err));
        QDirIterator outputs(home.path(), {"*.srt", "*.mp3"}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY2(!outputs.hasNext(), qPrintable(outputs.next()));
    }

    void eachCommandHasHelp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("program") << QStringList{"--help"};
        for (const char* command : {"transcribe", "speak", "voices", "tour"})
            QTest::newRow(command) << QStringList{command, "--help"};
    }
    void eachCommandHasHelp()
    {
        QFETCH(QStringList, arguments);
        const Run run = studio(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("Usage: nx-studio " + (arguments.size() > 1 ? arguments.first() : QString())),
                 qPrintable(run.out));
    }

    void transcriptionWritesSubtitlesBesideWhatIsThere()
    {
        const QString out = m_files.filePath("subtitles");
        QVERIFY(QDir().mkpath(out));
        const QString taken = out + "/sense_and_sensibility_01_austen_64kb-0870.srt";
        QVERIFY(writeFile(taken, "mine"));

        const Run run = studio({"transcribe", Recording, "--out", out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QStringList lines = run.outLines();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(QFileInfo(lines.first()).absolutePath(), out);
        QVERIFY(lines.first() != taken);
        QCOMPARE(readAll(taken), QStringLiteral("mine"));
        QVERIFY2(probe(lines.first()).contains("codec_name=subrip"), qPrintable(lines.first()));
        // Most of what the reader says is recognised.
        const QString subtitles = readAll(lines.first());
        const QStringList words = subtitles.toLower().split(QRegularExpression(QStringLiteral("\\W+")));
        const QStringList said = readAll(Data + "/librivox/transcription").section('\n', 0, 0).split(' ').mid(1, 22);
        const int heard = int(std::count_if(said.begin(), said.end(),
                                            [&](const QString& word) { return words.contains(word); }));
        QVERIFY2(heard * 2 > said.size(), qPrintable(subtitles));
        QCOMPARE(run.err.count("Speech engine: this computer\n"), 1);
        // Off a terminal, each stage is a line of its own.
        QVERIFY2(run.err.contains("0870.wav: transcribing\n") && run.err.contains("0870.wav: completed\n"),
                 qPrintable(run.err));
    }

    void aFileWithoutSoundFailsWithTheWindowsText()
    {
        const Run run = studio({"transcribe", m_files.filePath("silent.y4m")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("silent.y4m: failed: Unrecognized file content.\n"), qPrintable(run.err));
    }

    void speakingWritesAnMp3BesideWhatIsThere()
    {
        const QString taken = m_files.filePath("voice.mp3");
        QVERIFY(writeFile(taken, "mine"));
        const QList<NxTextToSpeechVoiceInfo> voices = catalogue();
        QVERIFY(!voices.isEmpty());

        const Run run = studio({"speak", "Hello from the studio, on the command line.", "--voice",
                                QString::number(voices.last().id), "--speed", "-1", "--out", taken});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QStringList lines = run.outLines();
        QCOMPARE(lines, QStringList{m_files.filePath("voice_01.mp3")});
        QCOMPARE(readAll(taken), QStringLiteral("mine"));
        const QString probed = probe(lines.first());
        QVERIFY2(probed.contains("codec_name=mp3") && durationIn(probed) > 1.0, qPrintable(probed));
    }

    void anUnansweredPurchaseTipLeavesTheTaskFailed()
    {
        QTemporaryDir home;
        QVERIFY(writeFile(home.filePath("config.ini"), "[SpeechAllowance]\nCharacters=5\n"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NXSPEECH_HOME"), home.path());
        const Run run = studio({"speak", "More than five characters."}, environment);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("nx-studio: declined"), qPrintable(run.err));
        QVERIFY2(run.err.contains("Title: failed: Not enough characters left\n"), qPrintable(run.err));
    }

    void aConfiguredServerIsNamedWithoutItsCredentials()
    {
        QTemporaryDir home;
        QVERIFY(writeFile(home.filePath("config.ini"),
                          "[RemoteSpeech]\nServerUrl=\"http://editor:secret@127.0.0.1:1/v1\"\n"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NXSPEECH_HOME"), home.path());
        const Run run = studio({"speak", "Hello."}, environment);
        // Nothing answers on that port.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.count("Speech engine: http://127.0.0.1:1/v1\n"), 1);
        QVERIFY2(!run.err.contains("secret") && run.err.contains("Title: failed: "), qPrintable(run.err));
    }

    void voicesListTheCatalogue_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("all") << QString();
        QTest::newRow("German") << QStringLiteral("de-DE");
    }
    void voicesListTheCatalogue()
    {
        QFETCH(QString, language);
        const Run run = studio(language.isEmpty() ? QStringList{"voices"}
                                                  : QStringList{"voices", "--language", language});
        QCOMPARE(run.exitCode, 0);
        QStringList expected;
        for (const NxTextToSpeechVoiceInfo& voice : catalogue()) {
            if (language.isEmpty() || voice.languageCode == language)
                expected.append(QString::number(voice.id) + '\t' + voice.languageCode + '\t' + voice.showName);
        }
        QStringList listed;
        for (const QString& line : run.outLines())
            listed.append(line.section('\t', 0, 2));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(listed, expected);
    }

    void withoutADisplayTheTourTranscribesAndSpeaks()
    {
        const Run run = studio({}, headless());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QRegularExpression srt(QStringLiteral("subtitles: (.+\\.srt)$"), QRegularExpression::MultilineOption);
        const QRegularExpression mp3(QStringLiteral("voice-over .*: (.+\\.mp3)$"), QRegularExpression::MultilineOption);
        const QString subtitles = srt.match(run.out).captured(1);
        const QString voiceOver = mp3.match(run.out).captured(1);
        QVERIFY2(subtitles.startsWith(m_home.path()) && QFile::exists(subtitles), qPrintable(run.out));
        QVERIFY2(voiceOver.startsWith(m_home.path()) && probe(voiceOver).contains("codec_name=mp3"),
                 qPrintable(run.out));
    }
};

QTEST_GUILESS_MAIN(tst_StudioCli)
#include "tst_studiocli.moc"
