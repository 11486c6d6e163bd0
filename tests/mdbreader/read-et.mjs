// Prints table ET of a Jet file as JSON rows [Deyim, turkce, tur, genis], NULL as null.
// Run from a folder whose node_modules holds mdb-reader (the test installs it there).
import { readFileSync } from "node:fs";
import MDBReader from "mdb-reader";

const reader = new MDBReader(readFileSync(process.argv[2]));
const columns = ["Deyim", "turkce", "tur", "genis"];
const rows = reader.getTable("ET").getData({ columns });
// Every non-ASCII unit as \uXXXX, so that no decoder on the way can drop or change one.
const json = JSON.stringify(rows.map((row) => columns.map((c) => row[c])));
process.stdout.write(json.replace(/[\u0080-\uffff]/g, (c) => "\\u" + c.charCodeAt(0).toString(16).padStart(4, "0")));
