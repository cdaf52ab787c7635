// The page scripts are linted with the client's ESLint and its JavaScript
// rules; they run in the browser as classic scripts.
import js from "../../../../web/node_modules/@eslint/js/src/index.js";
import globals from "../../../../web/node_modules/globals/index.js";

export default [
  js.configs.recommended,
  {
    files: ["*.js"],
    languageOptions: { ecmaVersion: 2022, sourceType: "script", globals: globals.browser },
  },
];
