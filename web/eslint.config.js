import js from "@eslint/js";
import importPlugin from "eslint-plugin-import";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";
import tseslint from "typescript-eslint";
import { publicEntry, subsystems } from "./scripts/subsystemBorders.mjs";

// The business subsystems and the one file each lets the others import (scripts/subsystemBorders.mjs).
// A subsystem imports the foundation, the shared floor (src/shared) and another's public entry only;
// scripts/subsystem-imports.mjs checks the same over all of src/ and refuses circles between subsystems.
const subsystemZones = subsystems.flatMap((target) =>
  subsystems
    .filter((owner) => owner !== target)
    .map((owner) => ({
      target: `./src/${target}`,
      from: `./src/${owner}`,
      except: [`./${publicEntry(owner).slice(owner.length + 1)}`],
      message: `A subsystem imports another only through its public entry (scripts/subsystemBorders.mjs); ${owner} shares ${publicEntry(owner)}.`,
    })),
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

// A field that takes a typed number in the browser's own way (its locale, not the user's format).
const rawNumberInputs = [
  "JSXAttribute[name.name='type'][value.value='number']",
  "JSXOpeningElement[name.name=/^(input|Input)$/] > JSXAttribute[name.name='inputMode'][value.value='decimal']",
  // A typed text converted by hand reads "1.250,00" or "12abc" wrongly and says nothing; a range
  // slider's value is always plain.
  "JSXOpeningElement[name.name=/^(input|Input|NumberInput|AmountInput)$/]:not(:has(JSXAttribute[name.name='type'][value.value='range'])) > JSXAttribute[name.name='onChange'] CallExpression[callee.name=/^(Number|parseFloat|parseInt)$/] MemberExpression[property.name='value'][object.property.name=/^(target|currentTarget)$/]",
];

// The foundation's layers: folders on the left never import the folders on the right.
const foundationLayers = [
  {
    folders: ["api", "storage"],
    below: ["session", "auth", "onboarding", "handoff", "account", "navigation", "frame", "designSystem"],
    message:
      "The api layer never imports the session or what builds on it; it reads the session through the one the session installs (installApiSession).",
  },
  {
    folders: ["ui", "format", "table"],
    below: ["session", "auth", "onboarding", "handoff", "account", "navigation", "frame"],
    message:
      "ui, format and table import nothing from the session, navigation or the frame: pass in what they need, or read what the frame provides.",
  },
];
const layerZones = foundationLayers.flatMap((layer) =>
  layer.folders.map((folder) => ({
    target: `./src/foundation/${folder}`,
    from: layer.below.map((name) => `./src/foundation/${name}`),
    message: layer.message,
  })),
);

const borderZones = [
  {
    target: "./src/foundation",
    from: ["./src/app", "./src/shared", ...subsystems.map((name) => `./src/${name}`)],
    message:
      "The foundation never depends on the app or a subsystem; a subsystem contributes routes, menus and palette entries that the app collects.",
  },
  {
    target: "./src/shared",
    from: subsystems.map((name) => `./src/${name}`),
    message:
      "The shared floor holds what several subsystems use and imports only the foundation and itself; what belongs to one subsystem stays there.",
  },
  {
    target: [...subsystems, "shared"].map((name) => `./src/${name}`),
    from: "./src/app",
    message: "A subsystem never imports the app; the app collects what the subsystem exports.",
  },
  ...subsystemZones,
  ...layerZones,
];

export default tseslint.config(
  { ignores: ["dist", "dist-brands", "node_modules", "test-results", "public"] },
  js.configs.recommended,
  ...tseslint.configs.strict,
  {
    files: ["**/*.{ts,tsx}"],
    languageOptions: { globals: { ...globals.browser } },
    plugins: { "react-hooks": reactHooks },
    rules: {
      ...reactHooks.configs.recommended.rules,
      "@typescript-eslint/consistent-type-definitions": ["error", "type"],
      "@typescript-eslint/consistent-type-imports": "error",
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
    },
  },
  {
    // Every zone lies in src/, so only its files' imports are resolved. The imports are relative
    // paths without extension (no path aliases), which the plain file resolver finds.
    files: ["src/**/*.{ts,tsx}"],
    plugins: { import: importPlugin },
    settings: {
      "import/resolver": { node: { extensions: [".ts", ".tsx", ".js", ".mjs", ".json"] } },
    },
    rules: {
      "import/no-restricted-paths": ["error", { zones: borderZones }],
    },
  },
  {
    // HTML reaches the page only through the safety base: SafeHtml (cleaned by a named profile)
    // or SandboxedHtml (a frame without scripts), and their shadow-root and in-place editing
    // variants. Tests may build their fixtures directly.
    files: ["src/**/*.{ts,tsx}"],
    ignores: [
      "src/**/*.test.{ts,tsx}",
      "src/foundation/safety/SafeHtml.tsx",
      "src/foundation/safety/SandboxedHtml.tsx",
      "src/foundation/safety/ShadowHtml.tsx",
      "src/foundation/safety/EditableHtml.tsx",
      "src/foundation/ui/NumberInput.tsx",
    ],
    rules: {
      "no-restricted-syntax": [
        "error",
        ...htmlSinks.map((selector) => ({
          selector,
          message: "Show HTML through SafeHtml or SandboxedHtml from foundation/safety.",
        })),
        {
          // Math.round(x * 100) / 100 gives 1.015 → 1.01 and −0.125 → −0.12.
          selector:
            "BinaryExpression[operator='/'][right.value=100] > CallExpression.left[callee.object.name='Math'][callee.property.name='round'] > BinaryExpression[operator='*'][right.value=100]",
          message: "Round amounts with roundMoney or roundHalfAwayFromZero from foundation/format/money.",
        },
        ...rawNumberInputs.map((selector) => ({
          selector,
          message:
            "Type numbers in NumberInput or AmountInput from foundation/ui: they read the user's number format and refuse text that is not a number.",
        })),
      ],
    },
  },
  {
    // Every change goes through the guarded mutation, so that a repeated press sends one request.
    files: ["src/**/*.{ts,tsx}"],
    ignores: ["src/**/*.test.{ts,tsx}", "src/foundation/actions/useGuardedMutation.ts"],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          paths: [
            {
              name: "@tanstack/react-query",
              importNames: ["useMutation"],
              message: "Use useGuardedMutation from foundation/actions: one press, one request.",
            },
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
