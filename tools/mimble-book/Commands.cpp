#include "Commands.h"

#include "BookWrite.h"
#include "Checks.h"
#include "Help.h"
#include "Puzzles.h"
#include "books/BookFile.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <iostream>
#include <iterator>

namespace mimble::booktool {

namespace {

using Args = std::vector<std::string>;

struct Context {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;

    int usage(const std::string& command, const std::string& message) const
    {
        err << "mimble-book: " << message << "\n"
            << "Try \"mimble-book " << (command.empty() ? "" : command + " ") << "--help\".\n";
        return Usage;
    }
    int fail(const std::string& message) const
    {
        err << "mimble-book: " << message << "\n";
        return Problems;
    }
};

QString qPath(const std::string& path) { return QString::fromLocal8Bit(path.data(), qsizetype(path.size())); }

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

bool writeFile(const std::string& path, const std::string& bytes, std::string& error)
{
    QString why;
    if (BookFileWriter().write(qPath(path), QByteArray(bytes.data(), qsizetype(bytes.size())), why))
        return true;
    error = "cannot write " + path + ": " + why.toStdString();
    return false;
}

bool wholeNumber(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

int check(const Context& c, const Args& args)
{
    if (args.size() != 1)
        return c.usage("check", "check needs one FILE");
    std::string bytes, error;
    if (!readFile(args[0], bytes, error))
        return c.fail(error);
    const std::vector<Problem> problems = checkBook(bytes);
    for (const Problem& problem : problems)
        c.err << formatProblem(args[0], problem) << "\n";
    const auto records = parseBookFile(QByteArray(bytes.data(), qsizetype(bytes.size())), MaxRecords).totalRecords;
    if (!problems.empty()) {
        c.err << args[0] << ": " << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
        return Problems;
    }
    c.out << args[0] << ": " << records << (records == 1 ? " record" : " records") << ", no problems\n";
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

int exportBook(const Context& c, const Args& args)
{
    if (args.size() != 1)
        return c.usage("export", "export needs one FILE");
    std::string bytes, error;
    if (!readFile(args[0], bytes, error))
        return c.fail(error);
    const BookFileContents contents = parseBookFile(QByteArray(bytes.data(), qsizetype(bytes.size())), 1 << 20);
    int status = Ok;
    for (const BookRecord& record : contents.records) {
        std::vector<int> odd;
        c.out << exportLine(record, odd) << "\n";
        for (const int cell : odd) {
            c.err << args[0] << ": book " << record.bookNumber() << ", puzzle " << record.puzzleNumber()
                  << ": the cell of column " << cell % 8 + 1 << ", row " << cell / 8 + 1
                  << " is no piece; written as an empty square\n";
            status = Problems;
        }
    }
    return status;
}

int import(const Context& c, const Args& args)
{
    int book = 0;
    std::string output, append;
    Args inputs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::size_t equals = arg.find('=');
        const std::string name = arg.rfind("--", 0) == 0 ? arg.substr(0, equals) : std::string();
        auto value = [&](std::string& into) {
            if (equals != std::string::npos)
                into = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                into = args[++i];
            else
                return false;
            return !into.empty();
        };
        std::string text;
        if (name == "--book") {
            if (!value(text) || !wholeNumber(text, book) || book < 1 || book > 5)
                return c.usage("import", "--book needs a book number from 1 to 5");
        } else if (name == "--output") {
            if (!value(output))
                return c.usage("import", "--output needs a FILE");
        } else if (name == "--append") {
            if (!value(append))
                return c.usage("import", "--append needs a FILE");
        } else if (arg == "--") {
            inputs.insert(inputs.end(), args.begin() + std::ptrdiff_t(i) + 1, args.end());
            break;
        } else if (!name.empty()) {
            return c.usage("import", "unknown option " + arg);
        } else {
            inputs.push_back(arg);
        }
    }
    if (!output.empty() && !append.empty())
        return c.usage("import", "give --output or --append, not both");
    if (inputs.empty())
        return c.usage("import", "import needs at least one INPUT file");

    std::vector<Puzzle> puzzles;
    std::vector<std::string> errors;
    for (const std::string& input : inputs) {
        std::string text, error;
        if (input == "-")
            text.assign(std::istreambuf_iterator<char>(c.in), std::istreambuf_iterator<char>());
        else if (!readFile(input, text, error))
            return c.fail(error);
        const std::vector<Puzzle> read = readPuzzles(text, input == "-" ? "<stdin>" : input, errors);
        puzzles.insert(puzzles.end(), read.begin(), read.end());
    }
    if (errors.empty() && puzzles.empty())
        errors.push_back("no puzzle found in the input");

    std::string existing;
    if (!append.empty() && errors.empty() && QFileInfo::exists(qPath(append))) {
        std::string error;
        if (!readFile(append, existing, error))
            return c.fail(error);
        std::vector<Problem> problems = checkBook(existing);
        // A solution that cannot be played leaves the file readable; import keeps such puzzles too.
        std::erase_if(problems, [](const Problem& problem) { return problem.solution; });
        for (const Problem& problem : problems)
            errors.push_back(formatProblem(append, problem));
        if (!problems.empty())
            errors.push_back(append + " has problems; nothing was added (see mimble-book check)");
    }
    const auto bytes = errors.empty() ? addPuzzles(existing, puzzles, book, errors) : std::nullopt;
    if (!bytes) {
        for (const std::string& error : errors)
            c.err << error << "\n";
        return Problems;
    }
    for (const Puzzle& puzzle : puzzles)
        if (const auto problem = solutionProblem(puzzle.position, puzzle.moves))
            c.err << puzzle.where << ": " << *problem << "\n";
    const std::string& target = append.empty() ? output : append;
    if (target.empty()) {
        c.out.write(bytes->data(), std::streamsize(bytes->size()));
        return Ok;
    }
    std::string error;
    if (!writeFile(target, *bytes, error))
        return c.fail(error);
    c.out << target << ": added " << puzzles.size() << (puzzles.size() == 1 ? " puzzle\n" : " puzzles\n");
    return Ok;
}

int mark(const Context& c, const Args& args)
{
    if (args.size() != 4)
        return c.usage("mark", "mark needs FILE BOOK PUZZLE and done, open or missed");
    int book = 0, puzzle = 0;
    if (!wholeNumber(args[1], book) || book < 1 || book > 5)
        return c.usage("mark", "BOOK must be a number from 1 to 5, not \"" + args[1] + "\"");
    if (!wholeNumber(args[2], puzzle) || puzzle < 1)
        return c.usage("mark", "PUZZLE must be a number from 1, not \"" + args[2] + "\"");
    char newMark = 0;
    if ((args[3] != "done" && args[3] != "open" && args[3] != "missed") || !markFromText(args[3], newMark))
        return c.usage("mark", "the mark must be done, open or missed, not \"" + args[3] + "\"");
    std::string bytes, error;
    if (!readFile(args[0], bytes, error) || !setMark(bytes, book, puzzle, newMark, error) || !writeFile(args[0], bytes, error))
        return c.fail(args[0] + ": " + error);
    c.out << args[0] << ": book " << book << ", puzzle " << puzzle << " is now " << args[3] << "\n";
    return Ok;
}

}  // namespace

int runBookTool(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    const Context c{in, out, err};
    if (args.empty())
        return c.usage("", "no command given");
    const std::string& command = args[0];
    const Args rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h" || command == "help") {
        const std::string text = helpText(rest.empty() ? std::string() : rest[0]);
        if (text.empty())
            return c.usage("", "no such command: " + rest[0]);
        out << text;
        return Ok;
    }
    if (helpText(command).empty())
        return c.usage("", "no such command: " + command);
    for (const std::string& arg : rest) {
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h") {
            out << helpText(command);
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
    return mark(c, rest);
}

}  // namespace mimble::booktool
