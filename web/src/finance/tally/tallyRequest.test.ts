// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { installFakeShell, type FakeShell } from "../../foundation/desktop/fakeShell";
import { tallyRequest } from "./tallyRequest";

const encode = (text: string) => Array.from(new TextEncoder().encode(text));

/** A shell whose HTTP client answers `pieces` as the body, or fails at `failAt`. */
function shellAnswering(pieces: number[][], failAt?: "http.fetch" | "http.fetch_send"): FakeShell {
  const left = [...pieces];
  const fail = (name: string) => () => {
    throw new Error(
      name === "http.fetch"
        ? "The address is outside the allowed addresses."
        : "The request failed: Couldn't connect to server",
    );
  };
  return installFakeShell({
    "http.fetch": failAt === "http.fetch" ? fail("http.fetch") : () => 7,
    "http.fetch_send":
      failAt === "http.fetch_send"
        ? fail("http.fetch_send")
        : () => ({ status: 200, url: "http://localhost:9000/", headers: [], rid: 8 }),
    "http.fetch_read_body": () => left.shift() ?? [],
  });
}

let shell: FakeShell | null = null;
afterEach(() => {
  shell?.remove();
  shell = null;
});

const unreachable = (address: string) =>
  `Could not reach Tally at ${address}. Check that TallyPrime is running and that F12 → Configure → Data Synchronization → "Set as Server" is enabled.`;

describe("tallyRequest", () => {
  it("posts the XML through the shell's HTTP client and joins the body's pieces as UTF-8", async () => {
    const bytes = encode("<ENVELOPE>Mehta & Söhne ₹</ENVELOPE>");
    // A split inside a multi-byte character must not garble it.
    shell = shellAnswering([bytes.slice(0, 21), bytes.slice(21)]);
    await expect(tallyRequest("<ENVELOPE/>")).resolves.toBe("<ENVELOPE>Mehta & Söhne ₹</ENVELOPE>");
    expect(shell.calls[0]).toEqual({
      name: "http.fetch",
      args: {
        url: "http://localhost:9000",
        method: "POST",
        headers: [["Content-Type", "text/xml; charset=utf-8"]],
        body: encode("<ENVELOPE/>"),
        connectTimeout: 15000,
      },
    });
    expect(shell.calls.map((call) => call.name)).toEqual([
      "http.fetch",
      "http.fetch_send",
      "http.fetch_read_body",
      "http.fetch_read_body",
      "http.fetch_read_body",
    ]);
  });

  it.each([
    [
      "outside the desktop app",
      null,
      undefined,
      "Tally can only be reached from the desktop app, because it runs on your own machine.",
    ],
    ["a refused connection", [], "http.fetch_send" as const, unreachable("http://localhost:9000")],
    ["a refused address", [], "http.fetch" as const, unreachable("http://localhost:9000")],
    [
      "an answer of blanks only",
      [encode(" \r\n\t ")],
      undefined,
      "Tally at http://localhost:9000 returned an empty response.",
    ],
    ["no answer at all", [], undefined, "Tally at http://localhost:9000 returned an empty response."],
  ])("reports %s", async (_case, pieces, failAt, message) => {
    if (pieces !== null) shell = shellAnswering(pieces, failAt);
    await expect(tallyRequest("<ENVELOPE/>")).rejects.toThrow(message);
  });

  it.each([
    [[], "http.fetch_send" as const, unreachable("http://127.0.0.1:9001")],
    [[encode("")], undefined, "Tally at http://127.0.0.1:9001 returned an empty response."],
  ])("names the address it was given in the message", async (pieces, failAt, message) => {
    shell = shellAnswering(pieces, failAt);
    await expect(tallyRequest("<ENVELOPE/>", "http://127.0.0.1:9001")).rejects.toThrow(message);
    expect(shell.calls[0]?.args).toMatchObject({ url: "http://127.0.0.1:9001" });
  });
});
