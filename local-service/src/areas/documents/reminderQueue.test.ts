import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Item = { id: number; documentNumber: string; status: string };
const view = async (name: string) =>
  (await call("GET", `/api/v1/payment-reminders?view=${name}`)).body as {
    counts: { review: number; queued: number };
    items: Item[];
  };
const numbers = (items: Item[]) => items.map((item) => item.documentNumber);

describe("payment-reminder queue", () => {
  it("lists each view with both counts", async () => {
    const review = await view("review");
    expect(review.counts).toEqual({ review: 3, queued: 1 });
    expect(numbers(review.items)).toEqual(["INV-0306", "INV-0308", "INV-0301"]);
    expect(numbers((await view("queued")).items)).toEqual(["INV-0310"]);
    expect(numbers((await view("history")).items)).toEqual(["INV-0303", "INV-0309"]);
  });

  it("sends a card's reminders with one result each, a paid invoice not sent", async () => {
    const answer = await call("POST", "/api/v1/payment-reminders/send", { ids: [1, 3] });
    expect(answer.body.results).toEqual([
      { outcome: "sent", message: "Reminder for INV-0306 sent to ap@ledgerhouse.example." },
      { outcome: "skipped", message: "INV-0301 is paid; no reminder was sent." },
    ]);
    expect(numbers((await view("review")).items)).toEqual(["INV-0308"]);
    expect((await call("GET", "/api/v1/invoices/3006/reminder-check")).body).toMatchObject({ sent: 1 });
  });

  it("discards, and a reminder queued from an invoice waits for review", async () => {
    await call("POST", "/api/v1/payment-reminders/discard", { ids: [2] });
    await call("POST", "/api/v1/invoices/3002/reminder");
    const review = await view("review");
    expect(numbers(review.items)).toContain("INV-0302");
    expect(numbers(review.items)).not.toContain("INV-0308");
    expect((await view("history")).items.find((item) => item.id === 2)?.status).toBe("discarded");
  });
});
