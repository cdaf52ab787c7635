// Median time of one `searchHsnDirectory` call over a directory of 20,000 codes (goods and
// services, 2 to 8 digits, descriptions of several words), for a mix of queries a user types:
// code prefixes of each length, whole codes, words of descriptions and the empty query.
// Prints the median per query beside its goal; never fails.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL, fileURLToPath } from "node:url";
import { performance } from "node:perf_hooks";
import { createRequire } from "node:module";
import { atMost, figure } from "./figures.mjs";

const web = fileURLToPath(new URL("../../web/", import.meta.url));
// Vite is the web client's own dependency.
const { build } = await import(
  pathToFileURL(createRequire(join(web, "package.json")).resolve("vite")).href
);
const goalMs = 4;
const entriesWanted = 20_000;
const rounds = Number(process.env.HSN_BENCH_ROUNDS ?? 30);

const out = mkdtempSync(join(tmpdir(), "hsn-bench-"));
try {
  await build({
    configFile: false,
    logLevel: "silent",
    root: web,
    build: {
      outDir: out,
      emptyOutDir: true,
      minify: false,
      lib: {
        entry: join(web, "src/shared/hsn/hsnSearch.ts"),
        formats: ["es"],
        fileName: "hsnSearch",
      },
    },
  });
  const { hsnEntriesFrom, searchHsnDirectory } = await import(
    pathToFileURL(join(out, "hsnSearch.js")).href
  );

  // A deterministic directory: chapters, headings, sub-headings and tariff items.
  const words = [
    "steel",
    "cotton",
    "machines",
    "parts",
    "woven",
    "fresh",
    "frozen",
    "electric",
    "plastic",
    "glass",
    "paper",
    "leather",
    "rubber",
    "copper",
    "wooden",
    "organic",
    "synthetic",
    "printed",
    "other",
  ];
  let seed = 7;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648);
  const describe = () =>
    Array.from({ length: 6 }, () => words[next() % words.length]).join(" ");
  const goods = {};
  const services = {};
  let count = 0;
  for (let chapter = 1; chapter <= 97 && count < entriesWanted; chapter += 1) {
    const two = String(chapter).padStart(2, "0");
    goods[two] = `Chapter ${two}: ${describe()}`;
    count += 1;
    for (
      let heading = 1;
      heading <= 25 && count < entriesWanted;
      heading += 1
    ) {
      const four = two + String(heading).padStart(2, "0");
      goods[four] = describe();
      count += 1;
      for (let sub = 1; sub <= 8 && count < entriesWanted; sub += 1) {
        const eight =
          four +
          String(sub * 10).padStart(2, "0") +
          String(next() % 100).padStart(2, "0");
        goods[eight] = describe();
        count += 1;
      }
    }
  }
  for (let code = 990000; count < entriesWanted; code += 7) {
    services[String(code)] = `Services: ${describe()}`;
    count += 1;
  }
  const entries = hsnEntriesFrom(goods, services);
  const codes = entries.map((entry) => entry.code);
  const queries = [
    "",
    "8",
    "84",
    "847",
    "8471",
    "99",
    "9983",
    "steel",
    "Cotton",
    "machines parts",
    "zzz",
  ];
  for (let index = 0; index < 10; index += 1)
    queries.push(codes[(index * 1997) % codes.length]);

  const times = [];
  for (let round = 0; round < rounds; round += 1) {
    for (const query of queries) {
      const start = performance.now();
      searchHsnDirectory(entries, query, 20);
      times.push(performance.now() - start);
    }
  }
  // The first round warms the engine up and is not counted.
  const counted = times.slice(queries.length).sort((a, b) => a - b);
  const median = counted[Math.floor(counted.length / 2)];
  const p95 = counted[Math.floor(counted.length * 0.95)];
  // The closing table of the benchmarks holds the median beside its goal.
  figure(
    `HSN/SAC search, ${entries.length.toLocaleString("en")} entries, median per query of ${counted.length}`,
    `${median.toFixed(3)} ms (95th percentile ${p95.toFixed(3)} ms)`,
    `<= ${goalMs} ms`,
    atMost(median, goalMs),
  );
} finally {
  rmSync(out, { recursive: true, force: true });
}
