import js from "@eslint/js";
import importPlugin from "eslint-plugin-import";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";
import tseslint from "typescript-eslint";

// Subsystem folders under src/. Each may import src/foundation and its own files;
// reaching into another subsystem goes through the pieces it exports on purpose,
// which are listed per subsystem in `sharedExports`: folders relative to src/, each
// shared with everything below it.
const subsystems = [
  "documents",
  "accounts",
  "products",
  "finance",
  "documentDesigner",
  "pos",
  "reports",
  "projects",
  "settings",
  "emailDesigner",
  "freeTools",
];
const sharedExports = {
  documents: ["documents/money", "documents/model"],
};

const subsystemZones = subsystems.map((target) => ({
  target: `./src/${target}`,
  from: subsystems.filter((other) => other !== target).map((other) => `./src/${other}`),
  except: [],
  message: "Import another subsystem only through the pieces it shares on purpose.",
}));
const sharedZones = subsystemZones.flatMap((zone) =>
  zone.from.map((from) => {
    const owner = from.replace("./src/", "");
    const shared = sharedExports[owner] ?? [];
    return {
      target: zone.target,
      from,
      except: shared.map((path) => "./" + path.replace(`${owner}/`, "")),
      message: zone.message,
    };
  }),
);

export default tseslint.config(
  { ignores: ["dist", "dist-brands", "node_modules", "test-results", "public"] },
  js.configs.recommended,
  ...tseslint.configs.strict,
  {
    files: ["**/*.{ts,tsx}"],
    languageOptions: { globals: { ...globals.browser } },
    plugins: { import: importPlugin, "react-hooks": reactHooks },
    settings: {
      "import/resolver": { typescript: { project: "./tsconfig.json" }, node: true },
    },
    rules: {
      ...reactHooks.configs.recommended.rules,
      "@typescript-eslint/consistent-type-definitions": ["error", "type"],
      "@typescript-eslint/consistent-type-imports": "error",
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
      "import/no-restricted-paths": [
        "error",
        {
          zones: [
            {
              target: "./src/foundation",
              from: ["./src/app", ...subsystems.map((name) => `./src/${name}`)],
              message: "The foundation never depends on a subsystem.",
            },
            ...sharedZones,
          ],
        },
      ],
    },
  },
  {
    files: ["src/vite-env.d.ts", "src/globals.d.ts"],
    rules: { "@typescript-eslint/consistent-type-definitions": "off" },
  },
  {
    files: ["scripts/**/*.{js,mjs}", "*.config.{js,ts}", "e2e/**/*.ts"],
    languageOptions: { globals: { ...globals.node } },
  },
);
