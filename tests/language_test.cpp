// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MimbleRig.h"
#include "support/RulesText.h"

#include "platform/Language.h"
#include "platform/VoiceChoice.h"
#include "play/PlayBoard.h"
#include "play/PlayTexts.h"
#include "play/SpeechLine.h"
#include "play/frmPlay.h"
#include "rules/SpokenMove.h"
#include "windows/FeedbackPage.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <map>

using namespace mimble;
using namespace mimble::testing;

namespace {

// Follows the program's language from the environment to the voice: which catalogue and locale the
// desktop's variables choose, what a Translations object changes while it lives, and which engine
// and voice speak. Spoken moves, the page for parents, the play window and the hints are then
// produced in a language and compared with fixed texts. Tests that need a language create
// Translations first and keep it in scope, since the words and the default QLocale go back when it
// is destroyed. This list is used where a result must not depend on the catalogues built in.
const QStringList Ours = {"de", "es", "fr", "it", "nb", "nl", "pl", "pt_BR"};

// White mates in two: 1.Rg7+ Ke8 2.Rh8#.
const QByteArray Ladder = bookCells(QStringLiteral("8/3k4/7R/8/8/8/8/6RK"));
// The title is the book's own text and is spoken as it stands, while "Mate in 2." is expected in
// the window's language.
const QByteArray LadderMoves = "The rook ladder. Mate in 2. 1.Rg7+ Ke8 2.Rh8#";
// A rook sacrifice, then the pawn becomes a queen and takes the other rook.
const QByteArray Promotion = bookCells(QStringLiteral("R7/P6k/8/8/5K2/8/r7/8"));
const QByteArray PromotionMoves = "Rook ending trick. 1.Rh8+ Kxh8 2.a8=Q+ Kh7 3.Qxa2";

const QString Templates = QStringLiteral(MIMBLE_FIXTURES "/../../data/feedback");

// QLocale fills in a missing region, so "de" becomes de_DE. English has no catalogue name, so the
// tests build its Language by hand with an explicit locale.
Language language(const QString& catalogue) { return {catalogue, QLocale(catalogue)}; }

// Returns a set, so two pages agree when they use the same pictures, whatever the order and
// however often each appears.
QSet<QString> pictures(const QString& page)
{
    QSet<QString> found;
    static const QRegularExpression source(QStringLiteral("src=\"([^\"]+)\""));
    for (auto match = source.globalMatch(page); match.hasNext();)
        found.insert(match.next().captured(1));
    return found;
}

// A text-to-speech engine that speaks the locales it is given and notes that it was
// started (asked for its locales).
struct FakeEngine {
    QString name;
    QStringList locales;
    bool started = false;

    // The callback keeps a pointer to this object, so a FakeEngine has to stay in place for as
    // long as the VoiceEngine made from it is used.
    VoiceEngine engine()
    {
        return {name, [this] {
                    // The mark is set when the locales are asked for and not when the engine is
                    // made, which tells a test whether the search got as far as this engine.
                    started = true;
                    QList<QLocale> list;
                    for (const QString& locale : locales)
                        list.append(QLocale(locale));
                    return list;
                }};
    }
};

}  // namespace

// The desktop's language, the catalogues and Qt's own, and the voice that goes with them.
class LanguageTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    // Qt runs this slot once before the others. config_ is a member, so the temporary folder lasts
    // as long as the test object.
    void initTestCase() { isolateSettings(config_); }

    // Every catalogue of translations/ is built into the program.
    void theProgramHasItsCatalogues()
    {
        // A name such as mimble_pt_BR.ts is cut down to pt_BR. QDir lists by name and the
        // comparison includes the order, so catalogueLanguages() has to be sorted the same way.
        QStringList files = QDir(QStringLiteral(MIMBLE_FIXTURES "/../../translations")).entryList({"mimble_*.ts"});
        files.replaceInStrings(QStringLiteral(".ts"), QString()).replaceInStrings(QStringLiteral("mimble_"), QString());
        QCOMPARE(catalogueLanguages(), files);
        // Two empty lists would compare equal above, so a minimum is asked for as well. More
        // languages than the fixed list are allowed.
        QVERIFY(files.size() >= Ours.size());
    }

    // The desktop's menus and software centres name and describe the program in every
    // language: the desktop entry's generic name, comment and search words, the
    // AppStream summary and description.
    void desktopFilesInEveryLanguage()
    {
        const QString data = QStringLiteral(MIMBLE_FIXTURES "/../../data/");
        const QString entry = QString::fromUtf8(readFile(data + QStringLiteral("org.example.darara_r_uvire.mimble.desktop")));
        const QString metainfo =
            QString::fromUtf8(readFile(data + QStringLiteral("org.example.darara_r_uvire.mimble.metainfo.xml")));
        QStringList missing;
        for (const QString& language : catalogueLanguages()) {
            // The leading line break ties the key to the start of a line, so Comment[de]= inside a
            // value or at the end of a longer key does not count.
            for (const char* key : {"GenericName", "Comment", "Keywords"})
                if (!entry.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language)))
                    missing << QStringLiteral("%1[%2]").arg(QLatin1String(key), language);
            // The space after the tag name keeps `<p` from matching a longer tag that begins with
            // p. xml:lang has to be the element's first and last attribute to be found.
            for (const char* element : {"<summary", "<p"})
                if (!metainfo.contains(QStringLiteral("%1 xml:lang=\"%2\">").arg(QLatin1String(element), language)))
                    missing << QStringLiteral("%1 xml:lang=\"%2\"").arg(QLatin1String(element), language);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // LANGUAGE first (a list), then LC_ALL, LC_MESSAGES, LANG, as the desktop's own
    // programs read them; C and POSIX, English and the unknown give English.
    void desktopLanguage_data()
    {
        // The first four columns are the values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the
        // last two what must be found. An empty catalogue stands for English, which is the source
        // text and needs none; it goes with the locale en_US.
        QTest::addColumn<QString>("languageList");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("locale");
        QTest::newRow("nothing set") << "" << "" << "" << "" << "" << "en_US";
        QTest::newRow("C") << "" << "" << "" << "C" << "" << "en_US";
        QTest::newRow("C.UTF-8") << "" << "" << "" << "C.UTF-8" << "" << "en_US";
        QTest::newRow("POSIX") << "" << "" << "" << "POSIX" << "" << "en_US";
        QTest::newRow("German") << "" << "" << "" << "de_DE.UTF-8" << "de" << "de_DE";
        // The encoding and the @euro part are dropped but the region is kept: the words come from
        // de, the locale stays de_AT.
        QTest::newRow("German of Austria keeps its region") << "" << "" << "" << "de_AT.UTF-8@euro" << "de" << "de_AT";
        QTest::newRow("Brazilian Portuguese") << "" << "" << "" << "pt_BR.UTF-8" << "pt_BR" << "pt_BR";
        // Catalogue and locale may differ in region: pt_BR is the one Portuguese catalogue in the
        // list and serves pt_PT as well, but the locale remains Portugal's.
        QTest::newRow("Portuguese of Portugal") << "" << "" << "" << "pt_PT.UTF-8" << "pt_BR" << "pt_PT";
        QTest::newRow("Norwegian Bokmål") << "" << "" << "" << "nb_NO.UTF-8" << "nb" << "nb_NO";
        QTest::newRow("Norwegian by its old name") << "" << "" << "" << "no_NO" << "nb" << "nb_NO";
        QTest::newRow("a language without a catalogue") << "" << "" << "" << "sv_SE.UTF-8" << "" << "en_US";
        QTest::newRow("English") << "" << "" << "" << "en_GB.UTF-8" << "" << "en_US";
        QTest::newRow("LANGUAGE before LANG") << "fr:de" << "" << "" << "de_DE.UTF-8" << "fr" << "fr_FR";
        QTest::newRow("LANGUAGE's first known entry") << "sv:pl_PL:de" << "" << "" << "en_US.UTF-8" << "pl" << "pl_PL";
        // A list in LANGUAGE is final: with sv unknown the search does not go on to LANG, although
        // de would have been found there.
        QTest::newRow("LANGUAGE without a known entry") << "sv" << "" << "" << "de_DE.UTF-8" << "" << "en_US";
        // English counts as known although it has no catalogue, so it ends the search before de is
        // reached.
        QTest::newRow("LANGUAGE naming English first") << "en_GB:de" << "" << "" << "de_DE.UTF-8" << "" << "en_US";
        // LANGUAGE is ignored when the other variables give the C locale, be it through LANG here
        // or through LC_ALL in the next row.
        QTest::newRow("LANGUAGE under C") << "de" << "" << "" << "C.UTF-8" << "" << "en_US";
        QTest::newRow("LANGUAGE under LC_ALL=C") << "de" << "C" << "" << "fr_FR.UTF-8" << "" << "en_US";
        QTest::newRow("LC_ALL before LANG") << "" << "fr_FR.UTF-8" << "" << "de_DE.UTF-8" << "fr" << "fr_FR";
        QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "it_IT.UTF-8" << "de_DE.UTF-8" << "it" << "it_IT";
        QTest::newRow("LC_ALL before LC_MESSAGES") << "" << "es_ES.UTF-8" << "it_IT.UTF-8" << "" << "es" << "es_ES";
        QTest::newRow("Dutch with a dash") << "nl-BE" << "" << "" << "en_US.UTF-8" << "nl" << "nl_BE";
    }
    void desktopLanguage()
    {
        QFETCH(QString, languageList);
        QFETCH(QString, all);
        QFETCH(QString, messages);
        QFETCH(QString, lang);
        // All four names are present even when their values are empty, because at() throws for an
        // absent key; looking up any other variable would throw too.
        const std::map<QByteArray, QString> environment = {
            {"LANGUAGE", languageList}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
        // The qualification is needed: inside the class the plain name means this slot. Ours takes
        // the place of the built-in catalogues, so the rows still hold when a language is added.
        const Language found =
            mimble::desktopLanguage([&](const char* name) { return environment.at(QByteArray(name)); }, Ours);
        QTEST(found.catalogue, "catalogue");
        QTEST(found.locale.name(), "locale");
    }

    // Our words and Qt's standard buttons in the language, and its locale as the
    // default, for as long as the translations live; English loads nothing.
    void translationsComeAndGo_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("tryAgain");
        QTest::addColumn<QString>("cancel");  // Qt's own button
        QTest::addColumn<QLocale::Language>("spoken");
        QTest::newRow("English") << "" << "Try again!" << "Cancel" << QLocale::English;
        QTest::newRow("German") << "de" << "Versuch es noch mal!" << "Abbrechen" << QLocale::German;
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << "Tente de novo!" << "Cancelar" << QLocale::Portuguese;
        QTest::newRow("Norwegian Bokmål, with Qt's Nynorsk buttons")
            << "nb" << "Prøv igjen!" << "Avbryt" << QLocale::NorwegianBokmal;
    }
    void translationsComeAndGo()
    {
        QFETCH(QString, catalogue);
        const QLocale before;
        {
            // The inner block ends the life of the translations, so the lines after it see what
            // their destructor puts back.
            const Translations translations(catalogue.isEmpty() ? Language{{}, QLocale(QLocale::English)}
                                                                : language(catalogue));
            QCOMPARE(translations.loaded(), !catalogue.isEmpty());
            QCOMPARE(translations.qtLoaded(), !catalogue.isEmpty());
            QTEST(PlayText::tryAgain(0), "tryAgain");
            // QPlatformTheme is the context under which Qt keeps the words of its standard
            // buttons, so they can be looked up without opening a dialog.
            QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "cancel");
            QTEST(spokenLanguage(QLocale()), "spoken");
        }
        QCOMPARE(PlayText::tryAgain(0), QStringLiteral("Try again!"));
        QCOMPARE(QLocale(), before);
    }

    // English words on a desktop of a language we have no catalogue for: the default
    // locale becomes English for the time, so that the voice speaks English.
    void englishOnAnotherDesktopSpeaksEnglish()
    {
        const QLocale before;
        // Swedish plays the desktop's language without a catalogue. The default locale is shared
        // by the whole process, which is why the last line puts the first one back for the tests
        // that follow.
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        {
            const Translations translations(Language{{}, QLocale(QLocale::English)});
            QVERIFY(!translations.loaded());
            QCOMPARE(QLocale().language(), QLocale::English);
        }
        QCOMPARE(QLocale().name(), QStringLiteral("sv_SE"));
        QLocale::setDefault(before);
    }

    // The first engine with a voice of the language speaks, in the locale of the same
    // region where it has one; an engine is not started before its turn; with no voice
    // of the language, none.
    void voiceChoice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("secondStarted");
        QTest::newRow("English: flite, speech-dispatcher left alone") << "C" << "flite" << "en_US" << false;
        // The order of the engines outranks the region: speechd has en_GB, but flite is asked
        // first and has an English voice.
        QTest::newRow("British English: flite's American voice") << "en_GB" << "flite" << "en_US" << false;
        QTest::newRow("German: speech-dispatcher") << "de_DE" << "speechd" << "de_DE" << true;
        QTest::newRow("German of Austria: the German voice") << "de_AT" << "speechd" << "de_DE" << true;
        // speechd lists pt_PT before pt_BR, so taking the first voice of the language would give
        // Portugal's.
        QTest::newRow("Brazilian Portuguese before Portugal's") << "pt_BR" << "speechd" << "pt_BR" << true;
        QTest::newRow("Norwegian Bokmål") << "nb_NO" << "speechd" << "nb_NO" << true;
        // Both engines have to be asked before it is certain that none speaks Italian, hence the
        // second is started too.
        QTest::newRow("Italian: no voice, silent") << "it_IT" << "" << "" << true;
    }
    void voiceChoice()
    {
        QFETCH(QString, language);
        QFETCH(bool, secondStarted);
        FakeEngine flite{"flite", {"en_US"}};
        FakeEngine speechd{"speechd", {"en_GB", "de_DE", "fr_FR", "pt_PT", "pt_BR", "nb_NO"}};
        const std::optional<VoiceChoice> choice = chooseVoice(QLocale(language), {flite.engine(), speechd.engine()});
        QTEST(choice ? choice->engine : QString(), "engine");
        QTEST(choice ? choice->locale.name() : QString(), "locale");
        QVERIFY(flite.started);
        QCOMPARE(speechd.started, secondStarted);
    }

    // speech-dispatcher lists Portugal's voice first under pt_BR too.
    void voiceOfTheRegion_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("chosen");
        const QStringList portuguese = {"Portuguese (Portugal)", "Portuguese (Portugal)+Adam", "Portuguese (Brazil)+Adam",
                                        "Portuguese (Brazil)"};
        // Entries 2 and 3 both name Brazil, and the plain name wins over the one with a suffix
        // although it comes later.
        QTest::newRow("Brazil, the plain voice") << "pt_BR" << portuguese << 3;
        QTest::newRow("Portugal") << "pt_PT" << portuguese << 0;
        QTest::newRow("only a variant") << "pt_BR" << QStringList{"Portuguese (Brazil)+Adam"} << 0;
        // -1 means that no name mentions the region, so none is preferred.
        QTest::newRow("no region named: the engine's own") << "de_DE" << QStringList{"German", "German+Adam"} << -1;
        QTest::newRow("flite's voices") << "en_US" << QStringList{"slt", "rms", "kal16"} << -1;
    }
    void voiceOfTheRegion()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, names);
        QTEST(int(regionalVoice(names, QLocale(locale))), "chosen");
    }

    void voiceEnginesAreAskedInOrder()
    {
        // The two known engines move to the front in a fixed order and the others follow. The next
        // two lines show that a known engine is not added when it is absent.
        QCOMPARE(voiceEngineOrder({"speechd", "other", "flite"}), QStringList({"flite", "speechd", "other"}));
        QCOMPARE(voiceEngineOrder({"other"}), QStringList({"other"}));
        QCOMPARE(voiceEngineOrder({}), QStringList());
    }

    // Moves said in the language, each sentence with its own articles and cases.
    void spokenMove_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("words");
        const QString castles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
        // The pawn on e5 takes the one on d5 but lands on d6, so the sentence has to name two
        // squares where an ordinary capture names one.
        const QString enPassant = "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3";
        // One position with two outcomes: a queen on e8 checks along the rank while the king on b6
        // guards a7 and b7, so it is mate; a knight there gives no check, and the sentence ends
        // with the new piece.
        const QString promotion = "k7/4P3/1K6/8/8/8/8/8 w - - 0 1";
        const QString mate = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 2 4";
        // After Qb6 the king on a8 is not attacked but has no square left, as a7, b7 and b8 are
        // covered.
        const QString stalemate = "k7/8/8/8/8/8/8/KQ6 w - - 0 1";
        const QString knightTakes = "4k3/8/8/3p4/8/4N3/8/4K3 w - - 0 1";
        QTest::newRow("de short castling") << "de" << castles << "e1g1" << "Kurze Rochade";
        QTest::newRow("de long castling") << "de" << castles << "e1c1" << "Lange Rochade";
        QTest::newRow("de en passant") << "de" << enPassant << "e5d6" << "Bauer schlägt den Bauern auf d5 und zieht nach d6";
        QTest::newRow("de under-promotion") << "de" << promotion << "e7e8n" << "Bauer nach e8 und wird zum Springer";
        QTest::newRow("de capture that mates") << "de" << mate << "f3f7" << "Dame schlägt den Bauern auf f7, Schachmatt!";
        QTest::newRow("de stalemate") << "de" << stalemate << "b1b6" << "Dame nach b6, Patt";
        QTest::newRow("fr short castling") << "fr" << castles << "e1g1" << "Petit roque";
        QTest::newRow("fr en passant") << "fr" << enPassant << "e5d6" << "Le pion prend le pion en d5 et va en d6";
        // French sets a no-break space before the exclamation mark, so the expected text holds
        // U+00A0; an ordinary space would not compare equal.
        QTest::newRow("fr promotion that mates") << "fr" << promotion << "e7e8q"
                                                 << QString::fromUtf8("Pion en e8, et devient une dame, échec et mat\u00a0!");
        QTest::newRow("fr knight takes") << "fr" << knightTakes << "e3d5" << "Le cavalier prend le pion en d5";
        QTest::newRow("pl knight takes a pawn") << "pl" << knightTakes << "e3d5" << "Skoczek bije piona na d5";
    }
    void spokenMove()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, position);
        QFETCH(QString, move);
        const Translations translations(language(catalogue));
        const auto start = rules::Position::fromFen(position.toStdString());
        // The position is dereferenced below, so a FEN that does not parse must end the row here.
        QVERIFY(start);
        QTEST(QString::fromStdString(rules::spokenMove(*start, coordinateMove(move))), "words");
    }

    // The page for parents of the window's language: the one of the locale's name, else
    // one of its language, else the English one.
    void pageForParentsInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("page");
        QTest::newRow("German") << "de_DE" << "DaveroZarar.de.htm";
        QTest::newRow("German of Austria") << "de_AT" << "DaveroZarar.de.htm";
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << "DaveroZarar.pt_BR.htm";
        QTest::newRow("Portuguese of Portugal") << "pt_PT" << "DaveroZarar.pt_BR.htm";
        QTest::newRow("English") << "en_US" << "DaveroZarar.htm";
        QTest::newRow("C") << "C" << "DaveroZarar.htm";
        // French has a catalogue but no page in this test's folder, and so gets the English one.
        QTest::newRow("a language without a page") << "fr_FR" << "DaveroZarar.htm";
    }
    void pageForParentsInTheLanguage()
    {
        QFETCH(QString, locale);
        // A folder with three chosen pages makes the rows independent of the pages in the data
        // folder, which cover more languages.
        QTemporaryDir folder;
        for (const char* name : {"DaveroZarar.htm", "DaveroZarar.de.htm", "DaveroZarar.pt_BR.htm"})
            writeFile(folder.filePath(QString::fromLatin1(name)), "<html></html>");
        QTEST(QFileInfo(FeedbackPage::templatePath(folder.path(), QLocale(locale))).fileName(), "page");
    }

    // Each language has its page, marked with its language, with the places the program
    // fills and the English page's pictures; the progress comes in the language.
    void everyLanguageHasItsPageForParents_data()
    {
        QTest::addColumn<QString>("catalogue");
        // The rows come from the program's own list, so a new catalogue without a page fails here.
        for (const QString& catalogue : catalogueLanguages())
            QTest::newRow(qPrintable(catalogue)) << catalogue;
    }
    void everyLanguageHasItsPageForParents()
    {
        QFETCH(QString, catalogue);
        const QString english = QString::fromUtf8(readFile(QDir(Templates).filePath(FeedbackPage::FileName)));
        const QString page = QString::fromUtf8(
            readFile(QDir(Templates).filePath(QStringLiteral("DaveroZarar.%1.htm").arg(catalogue))));
        // HTML writes language tags with a dash: for pt_BR the page must say pt-BR.
        QVERIFY(page.contains(QStringLiteral("<html lang=\"%1\">").arg(QString(catalogue).replace('_', '-'))));
        for (const char* marker : {"<!-- base -->", "<!-- progress -->", "<!-- /progress -->"})
            QVERIFY2(page.contains(QLatin1String(marker)), marker);
        // Compared as sets: a translation may show the pictures in another order, but may neither
        // drop nor add one.
        QCOMPARE(pictures(page), pictures(english));
    }

    void progressInTheLanguage()
    {
        const Translations translations(language(QStringLiteral("de")));
        QTemporaryDir folder;
        const QString book = folder.filePath(QStringLiteral("boards.txt"));
        // Two puzzles of book 1 with different marks: one counts as solved and the other does not,
        // which gives the 1 of 2 and a table row that names puzzle 2.
        writeFile(book, bookFile({{1, 1, ' ', Ladder, LadderMoves}, {1, 2, 'X', Ladder, "1.Rg7+"}}));
        const QUrl made = FeedbackPage::make(Templates, book, folder.filePath(QStringLiteral("cache")));
        const QString page = QString::fromUtf8(readFile(made.toLocalFile()));
        QVERIFY(page.contains(QStringLiteral("<h1>Mimble and Chess: eine Seite für Eltern</h1>")));
        QVERIFY(page.contains(QStringLiteral("Bisher gelöst: 1 von 2 Rätseln.")));
        QVERIFY(page.contains(QStringLiteral("<td>Buch 1</td><td>1</td><td>0</td><td>1</td><td><ul><li>Rätsel 2</li></ul></td>")));
    }

    // The play window says its opening and the solution's moves in the language, to the
    // recording speaker.
    void playWindowSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QByteArray>("position");
        QTest::addColumn<QByteArray>("moves");
        QTest::addColumn<QStringList>("words");
        // The first sentence is the opening, said when the window appears; the rest follows the
        // click on the solution button.
        QTest::newRow("German checks and mate")
            << "de" << Ladder << LadderMoves
            << QStringList{"The rook ladder. Weiß ist am Zug. Matt in zwei Zügen!", "Schau dir die Lösung an.",
                           "Turm nach g7, Schach", "König nach e8", "Turm nach h8, Schachmatt!", "Jetzt bist du dran!"};
        // Captures name the taken piece and its square, as in "König schlägt den Turm auf h8",
        // while a quiet move is just piece and square, "König nach h7".
        QTest::newRow("German capture and promotion")
            << "de" << Promotion << PromotionMoves
            << QStringList{"Rook ending trick. Weiß ist am Zug.", "Schau dir die Lösung an.", "Turm nach h8, Schach",
                           "König schlägt den Turm auf h8", "Bauer nach a8 und wird zur Dame, Schach", "König nach h7",
                           "Dame schlägt den Turm auf a2", "Jetzt bist du dran!"};
        QTest::newRow("French checks and mate")
            << "fr" << Ladder << LadderMoves
            << QStringList{QString::fromUtf8("The rook ladder. Les Blancs jouent. Mat en deux coups\u00a0!"), "Regarde la solution.", "Tour en g7, échec",
                           "Roi en e8", QString::fromUtf8("Tour en h8, échec et mat\u00a0!"),
                           QString::fromUtf8("À toi d'essayer\u00a0!")};
        QTest::newRow("French capture and promotion")
            << "fr" << Promotion << PromotionMoves
            << QStringList{"Rook ending trick. Les Blancs jouent.", "Regarde la solution.", "Tour en h8, échec",
                           "Le roi prend la tour en h8", "Pion en a8, et devient une dame, échec", "Roi en h7",
                           "La dame prend la tour en a2", QString::fromUtf8("À toi d'essayer\u00a0!")};
    }
    void playWindowSpeaksTheLanguage()
    {
        QFETCH(QString, catalogue);
        QFETCH(QByteArray, position);
        QFETCH(QByteArray, moves);
        // Declared before the rig, so the window is created in the language and destroyed before
        // the words are taken away again.
        const Translations translations(language(catalogue));
        MimbleRig rig(bookFile({{1, 1, 'x', position, moves}}));
        rig.start();
        QTest::mouseClick(rig.window->cmdPlay, Qt::LeftButton);
        // playWindow() is asked after the first click, which opens the window. The whole list is
        // compared next, so an extra or missing sentence fails as well.
        QTest::mouseClick(rig.window->playWindow()->cmdSolution, Qt::LeftButton);
        QTEST(rig.fakes.speech.said, "words");
    }

    // The hint's three steps, each one sentence of the language: the piece, then the piece
    // with the square it goes to, then the move played.
    void hintStepsInTheLanguage_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("steps");
        // The noun changes with its role: the piece to be moved stands in the accusative, "den
        // weißen Turm", but in the move played it is "Turm nach g7". Polish has "wieżę" and
        // "Wieża" in the same places.
        QTest::newRow("German") << "de"
                                << QStringList{"Zieh den weißen Turm von g1!", "Zieh den weißen Turm von g1 nach g7!",
                                               "Schau dir diesen Zug an: Turm nach g7, Schach"};
        QTest::newRow("Polish") << "pl"
                                << QStringList{"Rusz białą wieżę z g1!", "Rusz białą wieżę z g1 na g7!",
                                               "Popatrz na ten ruch: Wieża na g7, szach"};
    }
    void hintStepsInTheLanguage()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, steps);
        const Translations translations(language(catalogue));
        MimbleRig rig(bookFile({{1, 1, 'x', Ladder, LadderMoves}}));
        rig.start();
        QTest::mouseClick(rig.window->cmdPlay, Qt::LeftButton);
        frmPlay& play = *rig.window->playWindow();
        QStringList shown;
        // Each click goes one step further and replaces the message, so the label is read after
        // every click.
        for (int step = 0; step < 3; ++step) {
            QTest::mouseClick(play.cmdHint, Qt::LeftButton);
            shown << play.lblMessage->text();
        }
        QCOMPARE(shown, steps);
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
