// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/CourseTexts.h"

#include <QCoreApplication>

/* TRANSLATOR mimble::CourseGoal
   The goal of a level of the course "First steps", for children of four to eight who are
   learning how the chess pieces move. Each is shown and said aloud when the level starts:
   short, friendly words a child understands. "Cheese" is what Mimble's mice love; the
   pieces eat it on their way. */

/* TRANSLATOR mimble::CourseStage
   The name of a stage of the course "First steps" on the map of stages: a few words, said
   aloud too. */

namespace mimble::course {

namespace {

// The order of the two members matters: QT_TRANSLATE_NOOP3 expands to a braced pair, the source
// first and the note second, and that pair fills this struct member by member. If they were
// swapped, the code would still compile, but children would be shown the translators' note instead
// of the sentence.
struct Words {
    // The English sentence is both the lookup key in the translation catalogue and the text shown
    // when no translation is found. Rewording it, even by one comma, cuts it off from its existing
    // translations until the catalogues are updated.
    const char* source;
    // Part of the lookup as well as a hint: the catalogue tells equal sources apart by this note,
    // so changing it has the same effect as changing the sentence.
    const char* comment;
};

// One table row. The macro supplies the inner braces, so {"rook", QT_TRANSLATE_NOOP3(...)} becomes
// {"rook", {"The rook", "the chess piece"}}. All the pointers lead to string literals, which live
// as long as the program.
struct Keyed {
    // Compared as Latin-1 and with regard to case, so keep it to plain ASCII, spelled exactly as
    // callers pass it.
    const char* key;
    Words words;
};

// Must equal the first argument of every macro in Goals. The macro drops that argument when
// compiled, so the compiler cannot notice a difference; the lookup would just miss and the English
// text would appear. The rows repeat the literal because lupdate collects the texts from the
// source and needs to see it there.
constexpr const char* GoalContext = "mimble::CourseGoal";
// The same rule holds between this constant and the rows of StageNames.
constexpr const char* StageContext = "mimble::CourseStage";

// Rows may stand in any order, but a key must occur only once: the search stops at the first
// match, so a second row with the same key would never be reached. A new row needs no other change
// here, since the length is taken from the array. Where a note is split over two lines, as for
// "en-passant", the compiler joins the pieces into one string.
constexpr Keyed Goals[] = {
    {"rook-cheese", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Take the rook to every piece of cheese!",
                                       "the rook moves straight along rows and columns")},
    {"bishop-cheese", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Take the bishop to every piece of cheese!",
                                         "the bishop moves diagonally")},
    {"queen-cheese", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Take the queen to every piece of cheese!",
                                        "the queen moves straight and diagonally")},
    {"king-cheese", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Take the king to every piece of cheese!",
                                       "the king moves one square")},
    {"knight-cheese", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Take the knight to every piece of cheese!",
                                         "the knight jumps")},
    {"pawn-cheese", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                       "Take the pawn to the cheese! It walks straight ahead, one square at a time.",
                                       "the first level of the pawn")},
    {"pawn-double", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                       "On its very first move a pawn may take two steps. Take it to the cheese!",
                                       "the pawn's double step from its starting row")},
    {"pawns-cheese", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Take the pawns to every piece of cheese!",
                                        "two pawns on the board")},
    {"pawn-promote", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                        "Take the pawn to the last row: there it becomes a new piece!",
                                        "promotion: a pawn that reaches the far side becomes a queen, rook, bishop or knight")},
    {"pawn-promote-cheese", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                               "Take the pawn to the last row, then eat all the cheese with your new piece!",
                                               "promotion, then the new piece collects cheese")},
    {"take-all", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Take all the black pieces!",
                                    "the black pieces stand still and the child's pieces take them")},
    {"safe-cheese", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                       "Eat the cheese, but never stop where a black piece can take you!",
                                       "Black takes a piece that is left where it can be taken")},
    {"safe-take", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                     "Take the black pieces, but do not let them take yours!",
                                     "Black takes a piece that is left where it can be taken")},
    {"check", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Give check: attack the black king!",
                                 "check (chess): the king is attacked")},
    {"escape-king", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Your king is in check! Move it to a safe square.",
                                       "check (chess): the child's king is attacked")},
    {"escape-take", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Your king is in check! Take the piece that gives check.",
                                       "check (chess): the child's king is attacked")},
    {"escape-block", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Your king is in check! Put a piece in the way.",
                                        "check (chess): the child's king is attacked")},
    {"mate", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Checkmate in one move!",
                                "checkmate (chess): the king is attacked and cannot escape")},
    {"castle-short", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                        "Castle on the king's side: the king jumps two squares towards the rook!",
                                        "castling (chess), the short side")},
    {"castle-long", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Now castle on the queen's side!",
                                       "castling (chess), the long side")},
    {"castle-any", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Castle! Find the side where the king is allowed to.",
                                      "castling (chess): it is not allowed on one of the two sides")},
    {"castle-moved", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                        "The rook on h1 has moved before, so it cannot castle any more. Castle with the other rook!",
                                        "castling (chess) is allowed only with a king and rook that have not moved yet")},
    {"en-passant", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                      "The black pawn just jumped past yours. Take it en passant!",
                                      "en passant (chess): the capture of a pawn that has just made its double step; "
                                      "use the name chess books for children use in your language")},
    {"en-passant-wait", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                           "Step forward with your pawn, then take the black pawn en passant!",
                                           "en passant (chess); the black pawn makes its double step after the child's move")},
    {"stalemate-make", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                          "Find the move after which Black cannot move and is not in check: that is stalemate!",
                                          "stalemate (chess): a draw, the side to move has no move and is not in check")},
    {"mate-no-stalemate", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                             "Checkmate in one move, but watch out: no stalemate!",
                                             "checkmate and stalemate (chess)")},
    {"stalemate-cheese", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                            "Eat all the cheese, but always leave the black king a square to go to!",
                                            "a king with no move and no check is stalemate, a draw")},
    {"setup-pawns", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Put the white pawns on their row!",
                                       "setting up the chess board: the child places pieces on their starting squares")},
    {"setup-pieces", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Put the rooks, knights and bishops in their places!",
                                        "setting up the chess board")},
    {"setup-royal", QT_TRANSLATE_NOOP3("mimble::CourseGoal",
                                       "Put the queen on her own colour and the king beside her!",
                                       "setting up the chess board: the white queen stands on a light square")},
    {"setup-black", QT_TRANSLATE_NOOP3("mimble::CourseGoal", "Now set up the black pieces!",
                                       "setting up the chess board")},
};

// Kept apart from Goals because some keys are in both with different texts: "check" is "Check"
// here and "Give check: attack the black king!" there. "mate" and "en-passant" are shared in the
// same way. The keys are ids of stages, not of levels, so "rook" is found and "rook-1" is not.
constexpr Keyed StageNames[] = {
    {"rook", QT_TRANSLATE_NOOP3("mimble::CourseStage", "The rook", "the chess piece")},
    {"bishop", QT_TRANSLATE_NOOP3("mimble::CourseStage", "The bishop", "the chess piece")},
    {"queen", QT_TRANSLATE_NOOP3("mimble::CourseStage", "The queen", "the chess piece")},
    {"king", QT_TRANSLATE_NOOP3("mimble::CourseStage", "The king", "the chess piece")},
    {"knight", QT_TRANSLATE_NOOP3("mimble::CourseStage", "The knight", "the chess piece, the horse")},
    {"pawn", QT_TRANSLATE_NOOP3("mimble::CourseStage", "The pawn", "the chess piece")},
    {"take", QT_TRANSLATE_NOOP3("mimble::CourseStage", "Taking", "taking the other side's pieces")},
    {"safe", QT_TRANSLATE_NOOP3("mimble::CourseStage", "Keep them safe", "keeping one's pieces where they cannot be taken")},
    {"check", QT_TRANSLATE_NOOP3("mimble::CourseStage", "Check", "check (chess)")},
    {"escape", QT_TRANSLATE_NOOP3("mimble::CourseStage", "Out of check", "getting one's king out of check")},
    {"mate", QT_TRANSLATE_NOOP3("mimble::CourseStage", "Checkmate", "checkmate (chess)")},
    {"castle", QT_TRANSLATE_NOOP3("mimble::CourseStage", "Castling", "castling (chess)")},
    {"en-passant", QT_TRANSLATE_NOOP3("mimble::CourseStage", "En passant", "en passant (chess), as chess books name it")},
    {"stalemate", QT_TRANSLATE_NOOP3("mimble::CourseStage", "Stalemate", "stalemate (chess), a draw")},
    {"setup", QT_TRANSLATE_NOOP3("mimble::CourseStage", "Setting up the board", "placing the pieces on their starting squares")},
};

// Taking the array by reference lets the compiler deduce N, so one search serves both tables
// whatever their length. The rows do not hold their context, so the caller must pass the one that
// belongs to the table. For example, "mate" in StageNames passes ten rows, matches the eleventh
// and gives the stage context, "Checkmate" and "checkmate (chess)".
template <std::size_t N>
std::optional<SourceText> find(const Keyed (&table)[N], const char* context, const QString& key)
{
    // A plain walk is enough for tables this short. The whole key has to match: "Rook" or "rook "
    // finds nothing, and neither does an empty key, as no row has one.
    for (const Keyed& entry : table)
        if (key == QLatin1String(entry.key))
            return SourceText{context, entry.words.source, entry.words.comment};
    // An unknown key is an ordinary result here, not an error; the empty optional lets a caller
    // tell it from a text that was found.
    return std::nullopt;
}

}  // namespace

// The translators installed at the moment of the call decide the language, and nothing is cached.
// After a change of language, call it again to get the new text.
QString SourceText::translated() const { return QCoreApplication::translate(context, source, comment); }

// The result holds only pointers to literals, so it can be copied, kept and translated later,
// without looking up the key again.
std::optional<SourceText> goalText(const QString& key) { return find(Goals, GoalContext, key); }
// Table and context must be changed together: StageNames with GoalContext would still find the
// row, but its translation would be missed.
std::optional<SourceText> stageNameText(const QString& stageId) { return find(StageNames, StageContext, stageId); }

// Goes through goalText, so the English source and the translated sentence come from the same row.
// "take-all" gives "Take all the black pieces!" in the program's language, while "rook" gives an
// empty string, being a key of the stages only.
QString goal(const QString& key)
{
    const auto text = goalText(key);
    // The optional has to be tested before it is used, as reading an empty one is undefined
    // behaviour. An unknown key therefore ends as an empty string, which a caller can check with
    // isEmpty().
    return text ? text->translated() : QString();
}

// The counterpart of goal() for the stage table: "take" gives "Taking" when no translation is
// installed, and "take-all" gives an empty string.
QString stageName(const QString& stageId)
{
    const auto text = stageNameText(stageId);
    return text ? text->translated() : QString();
}

}  // namespace mimble::course
