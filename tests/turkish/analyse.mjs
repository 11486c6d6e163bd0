// Reads words, one a line, on standard input and prints every morphological parse of each
// as JSON [[word, [parse, ...]], ...], the word echoed so the caller can see it arrived intact.
// Run from a folder whose node_modules holds nlptoolkit-morphologicalanalysis (the tests
// install it there).
import { createRequire } from "node:module";
import { dirname } from "node:path";

// The analyser reads its dictionary, state machine, suffix and pronunciation files by bare
// name from the working directory; they all ship in the package's own folder.
const require = createRequire(import.meta.url);
process.chdir(dirname(require.resolve("nlptoolkit-morphologicalanalysis/package.json")));
const { FsmMorphologicalAnalyzer } = await import("nlptoolkit-morphologicalanalysis");

let input = "";
process.stdin.setEncoding("utf8");
for await (const chunk of process.stdin)
    input += chunk;
const words = input.split("\n");
if (words.at(-1) === "")
    words.pop();

const analyzer = new FsmMorphologicalAnalyzer();
const results = words.map((word) => {
    const list = analyzer.morphologicalAnalysis(word);
    const parses = [];
    for (let i = 0; i < list.size(); i++)
        parses.push(list.getFsmParse(i).toString());
    return [word, parses];
});
// Every non-ASCII unit as \uXXXX, so that no decoder on the way can drop or change one.
const json = JSON.stringify(results);
process.stdout.write(json.replace(/[\u0080-\uffff]/g, (c) => "\\u" + c.charCodeAt(0).toString(16).padStart(4, "0")));
