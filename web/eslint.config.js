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
  "document-designer",
  "pos",
  "reports",
  "projects",
  "settings",
  "email-designer",
  "free-tools",
];
const sharedExports = {
  documents: ["documents/money", "documents/model"],
  accounts: ["accounts/recordHeader", "accounts/workflows"],
  reports: ["reports/blocks"],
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

// Every way of turning text into markup in the page.
const htmlSinks = [
  "JSXAttribute[name.name='dangerouslySetInnerHTML']",
  "JSXAttribute[name.name=/^srcdoc$/i]",
  "AssignmentExpression[left.property.name=/^(innerHTML|outerHTML|srcdoc)$/]",
  "CallExpression[callee.property.name=/^(insertAdjacentHTML|createContextualFragment|setHTMLUnsafe)$/]",
  "CallExpression[callee.object.name='document'][callee.property.name=/^(write|writeln)$/]",
  "CallExpression[callee.property.name='setAttribute'][arguments.0.value=/^srcdoc$/i]",
];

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
    // HTML reaches the page only through the safety base: SafeHtml (cleaned by a named profile)
    // or SandboxedHtml (a frame without scripts). Tests may build their fixtures directly.
    files: ["src/**/*.{ts,tsx}"],
    ignores: [
      "src/**/*.test.{ts,tsx}",
      "src/foundation/safety/SafeHtml.tsx",
      "src/foundation/safety/SandboxedHtml.tsx",
    ],
    rules: {
      "no-restricted-syntax": [
        "error",
        ...htmlSinks.map((selector) => ({
          selector,
          message: "Show HTML through SafeHtml or SandboxedHtml from foundation/safety.",
        })),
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
