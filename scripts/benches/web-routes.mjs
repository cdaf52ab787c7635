// Loads the sign-in route of the built client in Chromium, records the scripts it
// fetches, and prints their bytes (raw and Brotli, quality 11) beside the total of
// all JavaScript chunks in web/dist/assets, so the split by route stays visible.
import { existsSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const web = fileURLToPath(new URL("../../web/", import.meta.url));
const dist = join(web, "dist");
if (!existsSync(join(dist, "index.html"))) {
  console.log("web-routes: no web/dist; build the client first (make web)");
  process.exit(0);
}
const { brotliSize, loadedAssets } = await import(
  join(web, "scripts", "bench-loaded-assets.mjs")
);

const sizes = (files) =>
  files.reduce(
    (sum, file) => {
      const path = join(dist, file);
      return {
        raw: sum.raw + statSync(path).size,
        br: sum.br + brotliSize(path),
        files: sum.files + 1,
      };
    },
    { raw: 0, br: 0, files: 0 },
  );

const loaded = await loadedAssets(dist, "/auth/login", ["script"]);
const scripts = [...loaded.keys()].map((path) => path.replace(/^\//, ""));

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const signIn = sizes(scripts);
const all = sizes(
  readdirSync(join(dist, "assets"))
    .filter((name) => name.endsWith(".js"))
    .map((name) => `assets/${name}`),
);
console.log(
  `sign-in route JS: ${signIn.files} files, ${kib(signIn.raw)} raw, ${kib(signIn.br)} brotli`,
);
console.log(
  `all JS chunks:    ${all.files} files, ${kib(all.raw)} raw, ${kib(all.br)} brotli`,
);
console.log(
  `sign-in share:    ${((100 * signIn.raw) / all.raw).toFixed(1)} % raw, ${((100 * signIn.br) / all.br).toFixed(1)} % brotli`,
);
