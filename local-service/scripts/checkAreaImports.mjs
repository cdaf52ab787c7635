// The walls between the local service's areas. An area is a folder under
// src/areas/; it reaches another area only through that area's `store.ts`,
// and the subsystems (the groups of areas below, one per part of the client
// they serve) depend on each other without a cycle. `areas/index.ts`, which
// assembles every area's routes, is exempt. Prints the counts; exits 1 when a
// wall is broken, an area belongs to no subsystem, or the subsystems form a
// cycle. `--list` prints every import between areas.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

// The areas grouped by the part of the client they serve, from the lowest floor
// up: an area uses areas of its own subsystem or of subsystems listed before it.
// `composed` holds the pages that combine subsystems, as the client's app/ does.
export const subsystems = {
  foundation: ["auth", "brand", "i18n", "lists", "reference", "selectboxes", "users"],
  emailDesigner: ["emailDesigns"],
  documentDesigner: ["documentDesigns"],
  accounts: ["accounts", "contacts", "crmActivities", "tasks"],
  projects: ["hr", "projects", "timesheets"],
  documents: ["documentSettings", "documents", "gst"],
  crm: ["crm"],
  products: ["inventory", "manufacturing", "procurement", "products", "stores"],
  finance: [
    "bankAccounts",
    "bankFeeds",
    "banking",
    "bills",
    "budgeting",
    "expenses",
    "fixedAssets",
    "journals",
    "ledger",
    "loans",
    "payments",
    "society",
    "tally",
  ],
  pos: ["pos"],
  reports: ["reports"],
  settings: ["administration", "settings", "workflows"],
  composed: ["accountViews", "spreadsheetImport"],
  freeTools: ["free"],
};
const publicFile = "store.ts";
const specifiers =
  /(?:^|[\s;])(?:import|export)\s+(?:type\s+)?(?:[^"';]*?\sfrom\s+)?["']([^"']+)["']|\bimport\(\s*["']([^"']+)["']\s*\)/g;

/**
 * The imports between the areas under `areasDir` and what breaks the walls:
 * an import past an area's store.ts, an area in none of `groups`, a cycle
 * between the groups (counted over the production imports).
 */
export function areaImports(areasDir, groups) {
  const groupOf = new Map(Object.entries(groups).flatMap(([name, areas]) => areas.map((a) => [a, name])));
  const files = [];
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(full);
      else if (entry.name.endsWith(".ts")) files.push(full);
    }
  };
  walk(areasDir);
  const areaOf = (file) => {
    const parts = path.relative(areasDir, file).split(path.sep);
    return parts.length > 1 && parts[0] !== ".." ? parts[0] : null;
  };
  const areas = [...new Set(files.map(areaOf).filter(Boolean))].sort();

  const crossings = [];
  for (const file of files) {
    const from = areaOf(file);
    if (!from) continue;
    for (const match of fs.readFileSync(file, "utf8").matchAll(specifiers)) {
      const spec = match[1] ?? match[2];
      if (!spec.startsWith(".")) continue;
      const target = path.resolve(path.dirname(file), spec).replace(/\.js$/, ".ts");
      const to = areaOf(target);
      if (!to || to === from) continue;
      const inside = path.relative(path.join(areasDir, to), target).split(path.sep).join("/");
      const relative = path.relative(areasDir, file).split(path.sep).join("/");
      crossings.push({ file: relative, from, to, inside, test: file.endsWith(".test.ts") });
    }
  }

  const problems = areas
    .filter((area) => !groupOf.has(area))
    .map((area) => `area ${area} belongs to no subsystem`);
  const outside = crossings.filter((c) => c.inside !== publicFile);
  for (const c of outside) problems.push(`${c.file} reaches ${c.to}/${c.inside}, not ${c.to}/${publicFile}`);

  // The strongly connected components of more than one group are the cycles.
  const edges = new Map();
  for (const c of crossings) {
    const a = groupOf.get(c.from);
    const b = groupOf.get(c.to);
    if (c.test || !a || !b || a === b) continue;
    if (!edges.has(a)) edges.set(a, new Map());
    edges.get(a).set(b, `${c.file} -> ${c.to}`);
  }
  const order = new Map();
  const low = new Map();
  const stack = [];
  const cycles = [];
  const visit = (v) => {
    order.set(v, order.size);
    low.set(v, order.get(v));
    stack.push(v);
    for (const w of edges.get(v)?.keys() ?? []) {
      if (!order.has(w)) {
        visit(w);
        low.set(v, Math.min(low.get(v), low.get(w)));
      } else if (stack.includes(w)) low.set(v, Math.min(low.get(v), order.get(w)));
    }
    if (low.get(v) === order.get(v)) {
      const component = stack.splice(stack.indexOf(v));
      if (component.length > 1) cycles.push(component);
    }
  };
  for (const name of Object.keys(groups)) if (!order.has(name)) visit(name);
  for (const cycle of cycles) {
    const links = cycle.flatMap((a) =>
      [...(edges.get(a) ?? [])].filter(([b]) => cycle.includes(b)).map(([, via]) => via),
    );
    problems.push(`cycle between the subsystems ${cycle.join(", ")}: ${links.join("; ")}`);
  }
  return { areas, crossings, outside, cycles, problems };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const areasDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../src/areas");
  const found = areaImports(areasDir, subsystems);
  if (process.argv.includes("--list"))
    for (const c of found.crossings) console.log(`${c.file} -> ${c.to}/${c.inside}`);
  console.log(
    `${found.crossings.length} imports between ${found.areas.length} areas, ` +
      `${found.outside.length} outside the public ${publicFile}, ${found.cycles.length} cycles between subsystems`,
  );
  for (const problem of found.problems) console.error(problem);
  process.exitCode = found.problems.length ? 1 : 0;
}
