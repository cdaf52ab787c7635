import { describe, expect, it } from "vitest";
import { ApiRequestError, isNotFound, joinErrorTexts, readApiError, toApiError } from "./apiError";

const answer = (status: number) => new Response(null, { status });

describe("toApiError", () => {
  it.each([
    [
      "error first",
      { error: " Name taken ", message: "m", detail: "d", title: "t" },
      undefined,
      "Name taken",
    ],
    ["message when error is missing", { message: "Bad date", detail: "d" }, undefined, "Bad date"],
    [
      "detail after null error and message",
      { error: null, message: null, detail: "Locked" },
      undefined,
      "Locked",
    ],
    ["title last", { title: "Gone" }, undefined, "Gone"],
    [
      "empty error is present and blocks message",
      { error: "", message: "Ignored" },
      undefined,
      "That didn’t work. Please try again.",
    ],
    [
      "empty error falls to errors",
      { error: "", message: "Ignored", errors: { a: "From a" } },
      undefined,
      "From a",
    ],
    ["blank error falls to the fallback", { error: "   " }, "Failed to send code.", "Failed to send code."],
    [
      "a text starting with the word HTTP is skipped",
      { error: "HTTP 500 Internal" },
      undefined,
      "That didn’t work. Please try again.",
    ],
    ["HTTPS is a different word", { error: "HTTPS required" }, undefined, "HTTPS required"],
    ["http in lower case is skipped too", { message: "http error" }, "Fallback", "Fallback"],
    ["a non-text error falls to errors", { error: 42, errors: { name: "Required" } }, undefined, "Required"],
    [
      "errors by field, lists flattened one level, trimmed",
      { errors: { name: [" Name is required. "], email: "Bad e-mail. ", code: ["", 3, ["deep"]] } },
      undefined,
      "Name is required. Bad e-mail.",
    ],
    ["errors as a list count as none", { errors: ["x"] }, "Fallback", "Fallback"],
    ["no body", null, "Fallback", "Fallback"],
    ["a text body counts as none", "oops", undefined, "That didn’t work. Please try again."],
  ])("%s", (_case, body, fallback, message) => {
    const error = toApiError(answer(418), body, fallback);
    expect(error).toBeInstanceOf(ApiRequestError);
    expect(error.message).toBe(message);
    expect(error.status).toBe(418);
    expect(error.name).toBe("ApiRequestError");
  });

  it.each([
    [400, "Some details need fixing before this can be saved."],
    [422, "Some details need fixing before this can be saved."],
    [403, "You don’t have permission to do that."],
    [404, "We couldn’t find what you were looking for — it may have been removed."],
    [409, "This conflicts with existing data. Refresh the page and try again."],
    [429, "Too many requests in a row — wait a moment and try again."],
    [413, "This is too large to send. Choose a smaller file."],
    [500, "Something went wrong on our end. Please try again in a moment."],
    [503, "Something went wrong on our end. Please try again in a moment."],
    [401, "That didn’t work. Please try again."],
    [408, "That didn’t work. Please try again."],
    [302, "That didn’t work. Please try again."],
  ])("status %i without a message says %j", (status, sentence) => {
    expect(toApiError(answer(status), {}).message).toBe(sentence);
  });

  it("uses the status sentence for a 500 whose error starts with HTTP", () => {
    expect(toApiError(answer(500), { error: "HTTP/1.1 500" }).message).toBe(
      "Something went wrong on our end. Please try again in a moment.",
    );
  });
});

describe("joinErrorTexts", () => {
  it.each([
    [undefined, ""],
    ["text", ""],
    [{}, ""],
    [{ a: ["one", "two"], b: " three " }, "one two three"],
  ])("%j gives %j", (errors, text) => {
    expect(joinErrorTexts(errors)).toBe(text);
  });
});

describe("readApiError", () => {
  it("reads a JSON body", async () => {
    const response = new Response(JSON.stringify({ message: "Too late" }), { status: 409 });
    expect((await readApiError(response)).message).toBe("Too late");
  });

  it("reads a body that is not JSON as none", async () => {
    const response = new Response("<html>bad gateway</html>", { status: 502 });
    expect((await readApiError(response, "Failed to send code.")).message).toBe("Failed to send code.");
  });

  it("gives the 422 sentence for an answer without a body", async () => {
    expect((await readApiError(answer(422))).message).toBe(
      "Some details need fixing before this can be saved.",
    );
  });
});

describe("isNotFound", () => {
  it.each([
    [new ApiRequestError("x", 404), true],
    [new ApiRequestError("x", 410), false],
    [Object.assign(new Error("x"), { status: 404 }), false],
    [null, false],
  ])("%s gives %s", (error, expected) => {
    expect(isNotFound(error)).toBe(expected);
  });
});
