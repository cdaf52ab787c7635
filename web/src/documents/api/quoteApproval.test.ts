import { describe, expect, it } from "vitest";
import { readQuoteResponse } from "./quoteApproval";

const answer = (status: number, body: string) =>
  new Response(body, { status, headers: { "Content-Type": "application/json" } });

describe("quote answers", () => {
  it.each([
    [
      "the error text of a refusal",
      422,
      '{"error":"Choose one of the offered statuses."}',
      "Choose one of the offered statuses.",
    ],
    ["the status when the body is no JSON", 500, "oops", "Request failed (500)"],
    ["the status when the error text is empty", 404, '{"error":""}', "Request failed (404)"],
  ])("a failure carries %s", async (_name, status, body, message) => {
    await expect(readQuoteResponse(answer(status, body))).rejects.toThrow(message);
  });

  it("reads the body of a success", async () => {
    await expect(readQuoteResponse(answer(200, '{"sent":true}'))).resolves.toEqual({ sent: true });
  });
});
