#!/usr/bin/env node
// Counts the imports between the client's business subsystems (production code and
// tests apart) and the circles they form, and fails on any import that does not go
// through the other subsystem's public entry (<subsystem>/public.ts) and on any circle
// between subsystems.
// Usage: node scripts/subsystem-imports.mjs [src folder]
import path from "node:path";
import { fileURLToPath } from "node:url";
import { crossImports, cycles, readSources } from "./subsystemBorders.mjs";

const srcDir = path.resolve(process.argv[2] ?? fileURLToPath(new URL("../src", import.meta.url)));
const rows = crossImports(readSources(srcDir));
const count = (test) => rows.filter((row) => row.test === test);
const refused = rows.filter((row) => !row.allowed);
const circles = cycles(rows.filter((row) => !row.test));

console.log(
  `Imports between subsystems: ${count(false).length} in production code, ${count(true).length} in tests; ` +
    `outside the public entries: ${refused.filter((row) => !row.test).length} in production code, ` +
    `${refused.filter((row) => row.test).length} in tests; circles: ${circles.length}.`,
);
for (const row of refused) {
  console.log(
    `  ${row.from} imports ${row.target}: ${row.targetOwner} shares only ${row.targetOwner}/public.ts (scripts/subsystemBorders.mjs)`,
  );
}
for (const circle of circles) console.log(`  circle: ${circle.join(", ")} reach each other`);
process.exitCode = refused.length > 0 || circles.length > 0 ? 1 : 0;
