// Reads sentences, one a line, on standard input and prints for each one line of JSON:
// {"sentence": ..., "lints": [{"kind", "message", "text", "suggestion", "name"}, ...],
//  "mended": ...}. "text" is the flagged text, "suggestion" the first replacement offered
// (null when none), "name" whether the lint is a spelling lint on a capitalised word, which
// is most likely a name. "mended" is the sentence with the first suggestion of every other
// lint applied, or null when none of them offered one. Run from a folder whose node_modules
// holds harper.js (the tests install it there).
import { LocalLinter } from "harper.js";
import { binaryInlined as binary } from "harper.js/binaryInlined";

let input = "";
process.stdin.setEncoding("utf8");
for await (const chunk of process.stdin)
    input += chunk;
const sentences = input.split("\n");
if (sentences.at(-1) === "")
    sentences.pop();

const linter = new LocalLinter({ binary });
await linter.setup();

const isName = (kind, text) => kind === "Spelling" && text !== "" && text[0] !== text[0].toLowerCase();

for (const sentence of sentences) {
    const lints = await linter.lint(sentence, { language: "plaintext" });
    const described = lints.map((lint) => {
        const suggestions = lint.suggestions();
        const kind = lint.lint_kind();
        const text = lint.get_problem_text();
        return {
            kind,
            message: lint.message(),
            text,
            suggestion: suggestions.length > 0 ? suggestions[0].get_replacement_text() : null,
            name: isName(kind, text),
        };
    });
    // From the last lint back to the first, so that every span still points at the text it
    // flagged; a lint overlapping one applied after it is left out.
    const order = lints.map((lint, i) => i).sort((a, b) => lints[b].span().start - lints[a].span().start);
    let mended = sentence;
    let applied = false;
    let limit = Infinity;
    for (const i of order) {
        const span = lints[i].span();
        const suggestions = lints[i].suggestions();
        if (described[i].name || suggestions.length === 0 || span.end > limit)
            continue;
        mended = await linter.applySuggestion(mended, lints[i], suggestions[0]);
        applied = true;
        limit = span.start;
    }
    const json = JSON.stringify({ sentence, lints: described, mended: applied ? mended : null });
    // Every non-ASCII unit as \uXXXX, so that no decoder on the way can drop or change one.
    process.stdout.write(json.replace(/[\u0080-\uffff]/g, (c) => "\\u" + c.charCodeAt(0).toString(16).padStart(4, "0")) + "\n");
}
