import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

describe("payment reminders", () => {
  it("queues the next level once, then reports it waiting", async () => {
    expect((await call("GET", "/api/v1/invoices/3002/reminder-check")).body).toMatchObject({
      sent: 1,
      nextLevel: 2,
      waiting: false,
      termsName: "Standard reminders",
    });
    expect((await call("POST", "/api/v1/invoices/3002/reminder")).body).toEqual({
      msg: "Reminder for INV-0302 added to the queue.",
    });
    expect((await call("GET", "/api/v1/invoices/3002/reminder-check")).body.waiting).toBe(true);
    expect((await call("POST", "/api/v1/invoices/3002/reminder")).status).toBe(409);
  });
});

describe("recurring schedule and reset", () => {
  it("stores the schedule on the document, where the editor reads it", async () => {
    const schedule = {
      recurringCycle: 30,
      recurringSendFrom: "2027-01-01",
      recurringSendTo: null,
      useLatestCustomerInfo: true,
      useLatestProductInfo: false,
    };
    expect((await call("PUT", "/api/v1/documents/3301/recurring", schedule)).status).toBe(200);
    expect((await call("GET", "/api/v1/documents/3301?documentType=recurringInvoice")).body).toMatchObject(
      schedule,
    );
    const missingStart = { ...schedule, recurringSendFrom: null };
    expect((await call("PUT", "/api/v1/documents/3301/recurring", missingStart)).status).toBe(422);
  });

  it("previews the payment journal lines and resets an issued document once", async () => {
    const preview = await call("GET", "/api/v1/documents/3001/reset-approval?documentType=invoice");
    expect(preview.body.journalLines).toHaveLength(2);
    expect((await call("POST", "/api/v1/documents/3001/reset?documentType=invoice")).status).toBe(200);
    expect((await call("POST", "/api/v1/documents/3001/reset?documentType=invoice")).status).toBe(422);
  });
});
