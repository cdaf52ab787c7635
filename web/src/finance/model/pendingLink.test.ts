import { describe, expect, it } from "vitest";
import { linkScriptAddress, readPendingLink } from "./pendingLink";

describe("readPendingLink", () => {
  it.each([
    ['{"linkToken":"link-1","reconnectId":null}', { linkToken: "link-1", reconnectId: null }],
    ['{"linkToken":"link-1","reconnectId":7}', { linkToken: "link-1", reconnectId: "7" }],
    ['{"linkToken":"link-1"}', { linkToken: "link-1", reconnectId: null }],
    ['{"linkToken":""}', null],
    ['{"linkToken":42}', null],
    ["[]", null],
    ["null", null],
    ["{not json", null],
    [null, null],
  ])("reads %s as %j", (stored, expected) => {
    expect(readPendingLink(stored)).toEqual(expected);
  });
});

describe("linkScriptAddress", () => {
  it.each([
    [
      "https://cdn.example.com/link/v2/stable/link-initialize.js",
      "https://cdn.example.com/link/v2/stable/link-initialize.js",
    ],
    ["http://127.0.0.1:8787/plaid/link-initialize.js", "http://127.0.0.1:8787/plaid/link-initialize.js"],
    ["http://localhost:8787/plaid/link-initialize.js", "http://localhost:8787/plaid/link-initialize.js"],
    ["http://cdn.example.com/link-initialize.js", null],
    ["https://user:secret@cdn.example.com/link.js", null],
    ["javascript:alert(1)", null],
    ["data:text/javascript,alert(1)", null],
    ["/plaid/link-initialize.js", null],
    ["", null],
    [undefined, null],
  ])("allows %s as %s", (configured, expected) => {
    expect(linkScriptAddress(configured)).toBe(expected);
  });
});
