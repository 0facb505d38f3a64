#include "INxTextToSpeechQuery.h"
#include "NxDataColumns.h"
#include "NxTestHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <unistd.h>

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

// Runs `program`; `setUp` may point its standard streams elsewhere before it starts.
Run launch(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
           const std::function<void(QProcess&)>& setUp = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (setUp)
        setUp(process);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(RunTimeout) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

Run studio(const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
           const std::function<void(QProcess&)>& setUp = {})
{
    return launch(QStringLiteral(NXTEST_STUDIO), arguments, environment, setUp);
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

// A link named by bytes that need not be text: "<folder>/<name>" -> `target`.
bool link(const QString& target, const QString& folder, const QByteArray& name)
{
    return ::symlink(QFile::encodeName(target).constData(), (QFile::encodeName(folder) + '/' + name).constData()) == 0;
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
        QVERIFY(writeFile(m_files.filePath("text.txt"), "Hello."));
        QVERIFY(writeFile(m_files.filePath("latin1.txt"), "Caf\xe9 au lait."));
        QVERIFY(writeFile(m_files.filePath("blank.txt"), " \n\t\n"));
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
        QTest::newRow("speak into a device") << QStringList{"speak", "hi", "--out", "/dev/null"};
        // Not even root makes a file there.
        QTest::newRow("speak where no file can be made") << QStringList{"speak", "hi", "--out", "/proc/hi.mp3"};
        QTest::newRow("transcribe where no file can be made") << QStringList{"transcribe", Recording, "--out", "/proc"};
        QTest::newRow("speak a TEXT and a text file")
            << QStringList{"speak", "hi", "--text-file", folder + "/text.txt"};
        QTest::newRow("speak a missing text file") << QStringList{"speak", "--text-file", folder + "/missing.txt"};
        QTest::newRow("speak a text file not in UTF-8") << QStringList{"speak", "--text-file", folder + "/latin1.txt"};
        QTest::newRow("speak a blank text file") << QStringList{"speak", "--text-file", folder + "/blank.txt"};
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

    void speakingPutsTheVoiceOverWhereOutSays_data()
    {
        // name: the copy's, or empty for the voice-over's own
        columns<QString, QString, QString>({"out", "folder", "name"});
        const QString files = m_files.path();
        QVERIFY(writeFile(m_files.filePath("voice.mp3"), "mine"));
        QVERIFY(link(files + "/missing.mp3", files, "dangling.mp3"));
        QVERIFY(QDir().mkpath(m_files.filePath("voices")));
        QTest::newRow("beside a file of that name") << files + "/voice.mp3" << files << "voice_01.mp3";
        QTest::newRow("beside a dangling link") << files + "/dangling.mp3" << files << "dangling_01.mp3";
        QTest::newRow("into a folder") << files + "/voices" << files + "/voices" << QString();
        QTest::newRow("into a new folder, by its slash") << files + "/new/" << files + "/new" << QString();
    }
    void speakingPutsTheVoiceOverWhereOutSays()
    {
        QFETCH(QString, out); QFETCH(QString, folder); QFETCH(QString, name);
        const QList<NxTextToSpeechVoiceInfo> voices = catalogue();
        QVERIFY(!voices.isEmpty());

        const Run run = studio({"speak", "Hello from the studio, on the command line.", "--voice",
                                QString::number(voices.last().id), "--speed", "-1", "--out", out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QStringList lines = run.outLines();
        QCOMPARE(lines.size(), 1);
        const QFileInfo copy(lines.first());
        QCOMPARE(copy.absolutePath(), folder);
        if (!name.isEmpty())
            QCOMPARE(copy.fileName(), name);
        else
            QVERIFY2(copy.fileName().startsWith("Title") && copy.suffix() == "mp3", qPrintable(copy.fileName()));
        const QString probed = probe(copy.filePath());
        QVERIFY2(probed.contains("codec_name=mp3") && durationIn(probed) > 1.0, qPrintable(probed));
        // What was there stays as it was.
        QCOMPARE(readAll(m_files.filePath("voice.mp3")), QStringLiteral("mine"));
        QVERIFY(QFileInfo(m_files.filePath("dangling.mp3")).isSymLink()
                && !QFileInfo::exists(m_files.filePath("dangling.mp3")));
    }

    void speakingATextFile_data()
    {
        // stdin: the file comes as --text-file -
        columns<QByteArray, bool, int, QString>({"text", "stdIn", "exitCode", "said"});
        QTest::newRow("of two lines, on stdin") << QByteArray("Hello from a file,\nin two lines.\n") << true << 0
                                                << "Title: completed\n";
        // Whole, to the engine, which speaks no more than 1500 characters for a title.
        QByteArray words;
        while (words.size() < 200 * 1024)
            words += "word ";
        QTest::newRow("longer than an argument may be") << words << false << 1
                                                        << "Title: failed: Only 1500 characters can be transcribed "
                                                           "in a single task.\n";
    }
    void speakingATextFile()
    {
        QFETCH(QByteArray, text); QFETCH(bool, stdIn); QFETCH(int, exitCode); QFETCH(QString, said);
        const QString file = m_files.filePath("speech.txt");
        QVERIFY(writeFile(file, text));
        const Run run = studio({"speak", "--text-file", stdIn ? "-" : file}, QProcessEnvironment::systemEnvironment(),
                               [&](QProcess& process) {
                                   if (stdIn)
                                       process.setStandardInputFile(file);
                               });
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QCOMPARE(run.outLines().size(), exitCode == 0 ? 1 : 0);
    }

    void aResultThatCannotReachStdoutFailsTheRun()
    {
        const Run run = studio({"speak", "Hello."}, QProcessEnvironment::systemEnvironment(),
                               [](QProcess& process) { process.setStandardOutputFile("/dev/full"); });
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("Title: completed\nnx-studio: the results could not be written to stdout: "),
                 qPrintable(run.err));
    }

    void namesThatAreNotPlainTextReachTheirFiles()
    {
        // Byte 0xff is no UTF-8; ESC [31m would turn a terminal red.
        const QString odd = m_files.filePath("odd");
        const QString out = m_files.filePath("odd-out");
        QVERIFY(QDir().mkpath(odd));
        QVERIFY(link(Recording, odd, "\xff.wav") && link(Recording, odd, "red\x1b[31m.wav"));
        // A shell hands the names over as the bytes they are.
        const Run run = launch("sh", {"-c", R"(exec "$0" transcribe "$1"/*.wav --out "$2")", NXTEST_STUDIO, odd, out},
                               QProcessEnvironment::systemEnvironment());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QStringList lines = run.outLines();
        lines.sort();
        QCOMPARE(lines, QStringList({out + "/red_[31m.srt", out + "/" + QChar(0xfffd) + ".srt"}));
        QVERIFY(QFile::exists(lines.first()) && QFile::exists(lines.last()));
        QVERIFY2(!run.err.contains(QChar(0x1b)) && run.err.contains("red\\x1b[31m.wav: completed\n")
                     && run.err.contains(QChar(0xfffd) + QStringLiteral(".wav: completed\n")),
                 qPrintable(run.err));
    }

    void aTerminalShowsNamesWithoutObeyingThem()
    {
        if (launch("script", {"-qec", "true", "/dev/null"}, QProcessEnvironment::systemEnvironment()).exitCode != 0)
            QSKIP("no pseudo-terminal to run on");
        const QString file = m_files.filePath("quiet\x1b[31m.y4m");
        QVERIFY(QFile::exists(file) || QFile::copy(m_files.filePath("silent.y4m"), file));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NXTEST_STUDIO", NXTEST_STUDIO);
        environment.insert("NXTEST_FILE", file);
        // stderr on a terminal: progress bars redrawn in place.
        const Run run = launch("script", {"-qec", R"(exec "$NXTEST_STUDIO" transcribe "$NXTEST_FILE")", "/dev/null"},
                               environment);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("\x1b[2K") && run.out.contains("quiet\\x1b[31m.y4m"), qPrintable(run.out));
        QVERIFY2(!run.out.contains("\x1b[31m"), qPrintable(run.out));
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
