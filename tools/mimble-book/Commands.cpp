// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "BookWrite.h"
#include "Checks.h"
#include "ClassCommands.h"
#include "CommandArgs.h"
#include "CommandContext.h"
#include "CsvImport.h"
#include "DeepCheck.h"
#include "ImportInputs.h"
#include "Help.h"
#include "LineEnds.h"
#include "PlayerBooks.h"
#include "Puzzles.h"
#include "SheetCommand.h"
#include "SourceText.h"
#include "StandardOutput.h"
#include "Version.h"
#include "books/BookFile.h"
#include "engine/EngineLocation.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <functional>
#include <iostream>

namespace mimble::booktool {

namespace {

using Args = std::vector<std::string>;

// Runs the command line of mimble-book: runBookTool swaps player names for book files, runCommand
// picks the command, and each command returns the exit status. Reading commands take the whole
// file into memory and work on that copy. Commands that change a book go through changeFile, which
// runs their edit on the bytes as they are under the writer's lock; an edit that returns false
// leaves the file alone. Messages about problems go to err and results to out, and runBookTool
// flushes out at the end, since a result that was not delivered must not count as success.
bool readFile(const std::string& path, std::string& bytes, std::string& error)
{
    QFile file(qPath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path + ": " + file.errorString().toStdString();
        return false;
    }
    const QByteArray data = file.readAll();
    bytes.assign(data.constData(), std::size_t(data.size()));
    return true;
}

// Changes the book file `path` as every writer of a book does: under its lock, from the
// file as it is then (BookFileWriter::change). `edit` gets the bytes, empty for a file
// that is not there yet (unless it must be), and returns false, with the reason, to
// leave the file alone.
using BookEdit = std::function<bool(std::string& bytes, std::string& error)>;
// Made lets an edit start a new book from empty bytes, as import does. Fails makes an absent file
// an error, because mark and fix-line-ends have nothing to work on without one.
enum class Missing { Made, Fails };

// The edit works on a std::string copy that goes back into the writer's bytes only when it
// succeeds, so a half-done edit cannot reach the file.
bool changeFile(const std::string& path, const BookEdit& edit, std::string& error, Missing missing = Missing::Made)
{
    bool refused = false;
    QString why;
    BookFileWriter writer;
    const bool changed = writer.change(qPath(path), [&](QByteArray& bytes, QString& reason) {
        std::string text(bytes.constData(), std::size_t(bytes.size())), message;
        // ReadsEmpty makes an absent file and an empty one look the same to this function, so the
        // disk is asked which of the two it is.
        if (missing == Missing::Fails && bytes.isEmpty() && !QFileInfo::exists(qPath(path))) {
            refused = true;
            reason = QString::fromStdString("cannot read " + path + ": No such file or directory");
            return false;
        }
        if (!edit(text, message)) {
            refused = true;
            reason = QString::fromStdString(message);
            return false;
        }
        bytes = QByteArray(text.data(), qsizetype(text.size()));
        return true;
    }, why, BookFileWriter::Missing::ReadsEmpty);
    // A refusal already carries its full message. Only when the writer itself failed is "cannot
    // write" put in front, which would be misleading for an edit that declined.
    if (!changed)
        error = refused ? why.toStdString() : "cannot write " + path + ": " + why.toStdString();
    return changed;
}

// The number must fill the whole text: "12x" fails because parsing stops before the end, and "+3"
// fails because from_chars takes no plus sign. After a false return value may still have changed
// ("12x" leaves 12), so it must not be used then.
bool wholeNumber(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// The engine that --engine names, or the installed one; empty with the reason in `error`.
QString checkEngine(const std::optional<std::string>& named, std::string& error)
{
    // An empty name counts as no name and leads to the search for an installed engine.
    if (named && !named->empty()) {
        const QString program = engine::executableEngine(qPath(*named));
        if (program.isEmpty())
            error = "--engine: " + printable(*named) + " is no program that can be run";
        return program;
    }
    const QString program = engine::findEngine();
    if (program.isEmpty())
        error = "no chess engine found (looked for " + engine::engineCandidates().join(" and ").toStdString()
              + "); install the stockfish package, or name an engine with --engine PATH";
    return program;
}

// Reads the file once and runs the checks on those bytes; the deep check joins in for --deep or
// --engine. One problem from either is enough for the status Problems.
int check(const Context& c, const Args& args)
{
    std::string file;
    bool deep = false;
    std::optional<std::string> engine;  // --engine given; empty: the installed one
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--deep") {
            deep = true;
        } else if (arg == "--engine" || arg.rfind("--engine=", 0) == 0) {
            // The name "--engine" has 8 characters, so a longer argument has its value from index
            // 9, after the "=". "--engine book.txt" alone leaves book.txt to be the FILE, since
            // nothing follows it and no file is known yet; in "--engine PATH book.txt" the next
            // argument but one shows that PATH is the engine.
            engine = arg.size() > 8 ? arg.substr(9) : std::string();
            // "--engine PATH FILE" or "FILE --engine PATH": a PATH only where the FILE is not.
            const bool pathFollows = i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0
                                  && (!file.empty() || (i + 2 < args.size() && args[i + 2].rfind("-", 0) != 0));
            if (arg == "--engine" && pathFollows)
                engine = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return c.usage("check", "unknown option " + printable(arg));
        } else if (file.empty()) {
            file = arg;
        } else {
            return c.usage("check", "check needs one FILE");
        }
    }
    if (file.empty())
        return c.usage("check", "check needs one FILE");
    std::string bytes, error;
    if (!readFile(file, bytes, error))
        return c.fail(error);
    DeepCheckOptions options;
    // An engine that cannot be run ends the command here, before any problem of the book is
    // printed.
    if (engine) {
        options.engine = checkEngine(engine, error);
        if (options.engine.isEmpty())
            return c.fail(error);
    }
    const std::vector<Problem> problems = checkBook(bytes);
    for (const Problem& problem : problems)
        c.err << formatProblem(file, problem) << "\n";
    const auto records = parseBookFile(QByteArray(bytes.data(), qsizetype(bytes.size())), MaxRecords).totalRecords;
    std::size_t count = problems.size();
    std::string deepSummary;
    // Naming an engine asks for the deep check by itself, without --deep.
    if (deep || engine) {
        const DeepCheckReport report = deepCheck(checkedPuzzles(bytes), options);
        if (report.engineFailure)
            return c.fail("the chess engine cannot be used: " + *report.engineFailure);
        int notes = 0;
        // Findings that are problems go to err and raise the count; notes go to out and are only
        // mentioned in the summary, so a book with nothing but notes still ends with Ok.
        for (const Finding& finding : report.findings) {
            (finding.problem ? c.err : c.out) << formatFinding(file, finding) << "\n";
            finding.problem ? ++count : ++notes;
        }
        deepSummary = deepCheckSummary(report, notes);
    }
    if (count) {
        c.err << file << ": " << count << (count == 1 ? " problem" : " problems") << deepSummary << "\n";
        return Problems;
    }
    c.out << file << ": " << records << (records == 1 ? " record" : " records") << ", no problems" << deepSummary << "\n";
    return Ok;
}

int show(const Context& c, const Args& args)
{
    if (args.size() != 1)
        return c.usage("show", "show needs one FILE");
    const BookFileContents contents = readBookFile(qPath(args[0]), MaxRecords);
    if (!contents.opened)
        return c.fail("cannot read " + args[0] + ": " + contents.error.toStdString());
    c.out << gridText(contents.records);
    return Ok;
}

// Writes one line per record to out. A cell that is no piece does not stop the export: the line is
// written all the same, the cell is reported on err, and the status becomes Problems so that a
// script notices.
int exportBook(const Context& c, const Args& args)
{
    if (args.size() != 1)
        return c.usage("export", "export needs one FILE");
    std::string bytes, error;
    if (!readFile(args[0], bytes, error))
        return c.fail(error);
    // The limit of 1048576 records is far above MaxRecords, so records past the program's own
    // table are exported as well.
    const BookFileContents contents = parseBookFile(QByteArray(bytes.data(), qsizetype(bytes.size())), 1 << 20);
    int status = Ok;
    for (const BookRecord& record : contents.records) {
        std::vector<int> odd;
        c.out << exportLine(record, odd) << "\n";
        for (const int cell : odd) {
            // Cells are numbered from 0 along the rows, eight to a row: cell 19 is column 19 % 8 +
            // 1 = 4, row 19 / 8 + 1 = 3.
            c.err << args[0] << ": book " << record.bookNumber() << ", puzzle " << record.puzzleNumber()
                  << ": the cell of column " << cell % 8 + 1 << ", row " << cell / 8 + 1
                  << " is no piece; written as an empty square\n";
            status = Problems;
        }
    }
    return status;
}

// A whole number for an option: all of `text` in `from` to `to`.
bool numberIn(const std::string& text, long long from, long long to, long long& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end && value >= from && value <= to;
}

// Works in three stages: the options, then all inputs into memory, then the book. Errors in the
// first two stages end the command before the target is opened, so a faulty input does not leave
// some of its puzzles behind.
int import(const Context& c, const Args& args)
{
    // 0 means that no --book was given; the option itself accepts only 1 to 5.
    int book = 0;
    std::string output, append;
    CsvOptions csv;
    Args inputs;
    CommandArgs arg(args);
    while (arg.next()) {
        const std::string& name = arg.name();
        auto value = [&arg](std::string& into) { return arg.value(into); };
        auto needs = [&](const std::string& what) { return c.usage("import", arg.needs(what)); };
        std::string text;
        long long number = 0;
        if (name == "--book") {
            // The order of the tests matters: value() fills text, wholeNumber() fills book, and
            // only then can the range be tested.
            if (!value(text) || !wholeNumber(text, book) || book < 1 || book > 5)
                return needs("a book number from 1 to 5");
        } else if (name == "--output") {
            if (!value(output))
                return needs("a FILE");
        } else if (name == "--append") {
            if (!value(append))
                return needs("a FILE");
        } else if (name == "--format") {
            if (!value(text) || text != "csv")
                return needs("csv (FEN, EPD and PGN are recognised by themselves)");
            csv.forced = true;
        } else if (name == "--rating-min" || name == "--rating-max") {
            // The bounds also keep the number well inside an int, so the cast below loses nothing.
            if (!value(text) || !numberIn(text, -100000, 100000, number))
                return needs("a rating, a whole number");
            (name == "--rating-min" ? csv.filter.ratingMin : csv.filter.ratingMax) = int(number);
        } else if (name == "--themes") {
            if (!value(text))
                return needs("theme names separated by commas");
            // For "fork,,pin" at goes 0, 5, 6, 10: "fork" is taken from 0 to 4, the empty name at
            // 5 is skipped, and "pin" runs to the end at 9. The loop ends as 10 is past the size.
            // Without std::min the last name, which has no comma after it, would get npos as its
            // end.
            for (std::size_t at = 0; at <= text.size();) {
                const std::size_t end = std::min(text.find(',', at), text.size());
                if (end > at)
                    csv.filter.themes.push_back(text.substr(at, end - at));
                at = end + 1;
            }
            // A text of commas alone leaves no theme, and an empty filter would not be what was
            // asked for.
            if (csv.filter.themes.empty())
                return needs("theme names separated by commas");
        } else if (name == "--limit" || name == "--sample") {
            if (!value(text) || !numberIn(text, 1, MaxPuzzleNumber, number))
                return needs("a number from 1 to 20, the puzzles a book holds");
            (name == "--limit" ? csv.limit : csv.sample) = std::size_t(number);
        } else if (name == "--seed") {
            // end stays null when the option has no value, which the test below tells apart from a
            // number. The unsigned type makes "--seed=-1" fail, since from_chars stops at the
            // minus sign.
            std::uint64_t seed = 0;
            const char* end = nullptr;
            if (value(text))
                end = std::from_chars(text.data(), text.data() + text.size(), seed).ptr;
            if (!end || end != text.data() + text.size())
                return needs("a whole number from 0");
            csv.seed = seed;
        } else if (arg.arg() == "--strict") {
            csv.strict = true;
        } else if (arg.arg() == "--") {
            // What follows "--" is taken as input names without a look at dashes.
            const Args rest = arg.rest();
            inputs.insert(inputs.end(), rest.begin(), rest.end());
            break;
        } else if (!name.empty()) {
            return c.usage("import", "unknown option " + printable(arg.arg()));
        } else {
            inputs.push_back(arg.arg());
        }
    }
    if (!output.empty() && !append.empty())
        return c.usage("import", "give --output or --append, not both");
    if (csv.limit && csv.sample)
        return c.usage("import", "give --limit or --sample, not both");
    if (csv.seed && !csv.sample)
        return c.usage("import", "--seed goes with --sample");
    // Equal bounds are allowed and ask for exactly that rating.
    if (csv.filter.ratingMin && csv.filter.ratingMax && *csv.filter.ratingMin > *csv.filter.ratingMax)
        return c.usage("import", "--rating-min is above --rating-max, so no puzzle could pass");
    if (inputs.empty())
        return c.usage("import", "import needs at least one INPUT file");

    std::vector<Puzzle> puzzles;
    std::vector<std::string> errors;
    if (!readInputs(c, inputs, csv, puzzles, errors))
        return Problems;
    // Said only when nothing else went wrong; otherwise the errors already tell why there are no
    // puzzles.
    if (errors.empty() && puzzles.empty()) {
        std::string names;
        for (const std::string& input : inputs)
            names += (names.empty() ? "" : ", ") + (input == "-" ? std::string("<stdin>") : input);
        errors.push_back(names + ": no puzzle found in the input");
    }

    // The puzzles go to the book as it is when its lock is held: the inputs, however
    // long, are read before.
    auto addTo = [&](const std::string& existing) {
        // Only --append to a file that exists has old records to check; a book that is not there
        // yet starts empty.
        if (!append.empty() && QFileInfo::exists(qPath(append))) {
            std::vector<Problem> problems = checkBook(existing);
            // A solution that cannot be played leaves the file readable; import keeps such puzzles too.
            std::erase_if(problems, [](const Problem& problem) { return problem.solution; });
            for (const Problem& problem : problems)
                errors.push_back(formatProblem(append, problem));
            if (!problems.empty()) {
                errors.push_back(append + " has problems; nothing was added (see mimble-book check)");
                return std::optional<std::string>();
            }
        }
        return addPuzzles(existing, puzzles, book, errors);
    };
    auto reportErrors = [&] {
        for (const std::string& error : errors)
            c.err << error << "\n";
        return Problems;
    };
    // These are warnings: they go to err, and the puzzles are imported and the status stays as it
    // is.
    auto warnAboutSolutions = [&] {
        for (const Puzzle& puzzle : puzzles)
            if (const auto problem = solutionProblem(puzzle.position, puzzle.moves))
                c.err << puzzle.where << ": " << *problem << "\n";
    };
    if (!errors.empty())
        return reportErrors();
    const std::string& target = append.empty() ? output : append;
    // Without a target the new book goes to out as bare bytes, with no summary line that would
    // spoil it for a reader.
    if (target.empty()) {
        const auto bytes = addTo({});
        if (!bytes)
            return reportErrors();
        warnAboutSolutions();
        c.out.write(bytes->data(), std::streamsize(bytes->size()));
        return Ok;
    }
    std::string error;
    const bool written = changeFile(target, [&](std::string& file, std::string&) {
        // --output starts from nothing, so the content of an existing file is replaced; --append
        // starts from the bytes read under the lock, which include what another writer added in
        // the meantime.
        const auto bytes = addTo(append.empty() ? std::string() : file);
        if (bytes)
            file = *bytes;
        return bytes.has_value();
    }, error);
    // Tested before written, because the edit above puts its reasons into errors and leaves the
    // message of changeFile empty.
    if (!errors.empty())
        return reportErrors();
    warnAboutSolutions();
    if (!written)
        return c.fail(error);
    c.out << target << ": added " << puzzles.size() << (puzzles.size() == 1 ? " puzzle\n" : " puzzles\n");
    return Ok;
}

// Checks the arguments first, then the file and the mark under the lock. PUZZLE has only a lower
// bound here, since which puzzles exist is known only from the file; setMark refuses with a reason
// when it cannot set the mark.
int mark(const Context& c, const Args& args)
{
    if (args.size() != 4)
        return c.usage("mark", "mark needs FILE BOOK PUZZLE and done, open or missed");
    int book = 0, puzzle = 0;
    if (!wholeNumber(args[1], book) || book < 1 || book > 5)
        return c.usage("mark", "BOOK must be a number from 1 to 5, not \"" + printable(args[1]) + "\"");
    if (!wholeNumber(args[2], puzzle) || puzzle < 1)
        return c.usage("mark", "PUZZLE must be a number from 1, not \"" + printable(args[2]) + "\"");
    char newMark = 0;
    // The three words are compared before markFromText is asked, so no other spelling it may know
    // gets through.
    if ((args[3] != "done" && args[3] != "open" && args[3] != "missed") || !markFromText(args[3], newMark))
        return c.usage("mark", "the mark must be done, open or missed, not \"" + printable(args[3]) + "\"");
    std::string error;
    std::optional<Problem> firstProblem;
    const bool written = changeFile(args[0], [&](std::string& bytes, std::string& why) {
        // The mark goes where the program would read it, which only a clean file makes sure
        // of; a solution that cannot be played leaves the file readable, as for import --append.
        std::vector<Problem> problems = checkBook(bytes);
        std::erase_if(problems, [](const Problem& problem) { return problem.solution; });
        if (!problems.empty()) {
            // Kept outside the edit so that it can be printed once changeFile is done, ahead of
            // the message with the number of problems.
            firstProblem = problems.front();
            why = args[0] + " has " + std::to_string(problems.size()) + (problems.size() == 1 ? " problem" : " problems")
                + "; nothing was changed (\"mimble-book check\" lists them)";
            return false;
        }
        if (!setMark(bytes, book, puzzle, newMark, why)) {
            why = args[0] + ": " + why;
            return false;
        }
        return true;
    }, error, Missing::Fails);
    if (firstProblem)
        c.err << formatProblem(args[0], *firstProblem) << "\n";
    if (!written)
        return c.fail(error);
    c.out << args[0] << ": book " << book << ", puzzle " << puzzle << " is now " << args[3] << "\n";
    return Ok;
}

// Converts the whole file in memory; when withCrLfLineEnds gives nothing, the file stays as it was
// and its reason is passed on.
int fixLineEnds(const Context& c, const Args& args)
{
    if (args.size() != 1)
        return c.usage("fix-line-ends", "fix-line-ends needs one FILE");
    std::string error, mended;
    bool unchanged = false;
    const bool written = changeFile(args[0], [&](std::string& bytes, std::string& why) {
        const std::optional<std::string> withCrLf = withCrLfLineEnds(bytes, why);
        if (!withCrLf) {
            why = args[0] + ": " + why + "; nothing was changed";
            return false;
        }
        // Must be compared before the next line overwrites bytes, or the two would always be
        // equal.
        unchanged = *withCrLf == bytes;
        // mended keeps a copy beyond the edit, so the records can be counted below without reading
        // the file again.
        bytes = mended = *withCrLf;
        return true;
    }, error, Missing::Fails);
    if (!written)
        return c.fail(error);
    if (unchanged) {
        c.out << args[0] << ": every line already ends with CR LF; nothing to change\n";
        return Ok;
    }
    const auto records = parseBookFile(QByteArray(mended.data(), qsizetype(mended.size())), MaxRecords).totalRecords;
    c.out << args[0] << ": every line now ends with CR LF; " << records << (records == 1 ? " record\n" : " records\n");
    return Ok;
}

// Help is looked up before a command runs, and an empty help text marks an unknown command. A new
// command therefore needs a help text as well as a branch here: without the text it is refused,
// and without the branch it ends up in mark.
int runCommand(const Context& c, const std::string& command, const Args& rest)
{
    if (command == "--version") {
        if (!rest.empty())
            return c.usage("", "--version takes no arguments");
        c.out << "mimble-book " << VersionMajor << "." << VersionMinor << "." << VersionRevision << "\n";
        return Ok;
    }
    if (command == "--help" || command == "-h" || command == "help") {
        const std::string text = helpText(rest.empty() ? std::string() : rest[0]);
        if (text.empty())
            return c.usage("", "no such command: " + printable(rest[0]));
        c.out << text;
        return Ok;
    }
    if (helpText(command).empty())
        return c.usage("", "no such command: " + printable(command));
    // A request for help anywhere before "--" wins over the other arguments, so "mark --help"
    // prints help and does not complain about missing arguments.
    for (const std::string& arg : rest) {
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h") {
            c.out << helpText(command);
            return Ok;
        }
    }
    if (command == "check")
        return check(c, rest);
    if (command == "show")
        return show(c, rest);
    if (command == "import")
        return import(c, rest);
    if (command == "export")
        return exportBook(c, rest);
    if (command == "fix-line-ends")
        return fixLineEnds(c, rest);
    if (command == "sheet")
        return sheet(c, rest);
    if (command == "report")
        return report(c, rest);
    if (command == "shelf")
        return shelf(c, rest);
    // mark has no test of its own: it takes whatever has a help text and matched none of the names
    // above.
    return mark(c, rest);
}

}  // namespace

// The names of players are replaced before the command sees its arguments, so the commands deal
// with files alone. The result of the command counts only once out has been flushed.
int runBookTool(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    const Context c{in, out, err};
    if (args.empty())
        return c.usage("", "no command given");
    // A player's name stands for the player's book file.
    Args rest(args.begin() + 1, args.end());
    // The message points to the command's own help when the command is known, otherwise to the
    // general help.
    if (const std::optional<std::string> problem = namePlayerBooks(rest))
        return c.usage(helpText(args[0]).empty() ? std::string() : args[0], *problem);
    const int status = runCommand(c, args[0], rest);
    // Whatever the command wrote must have reached its place, the last part included.
    if (out.flush())
        return status;
    // Only a StandardOutput buffer can say why it failed; for another kind of stream the cast
    // gives null and the message goes without a reason.
    const auto* standard = dynamic_cast<const StandardOutput*>(out.rdbuf());
    const std::string why = standard && !standard->failure().empty() ? ": " + standard->failure() : std::string();
    return c.fail("cannot write to standard output" + why);
}

}  // namespace mimble::booktool
