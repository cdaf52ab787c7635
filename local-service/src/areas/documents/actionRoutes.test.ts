import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { demoUser } from "../users/store.js";

const { call } = signedInServer();

const mail = {
  cc: null,
  bcc: null,
  sendCopy: false,
  body: "<p>Hi</p>",
  attachPdf: true,
  attachUbl: false,
  requestApproval: false,
};

describe("document e-mail", () => {
  it("gives the context with the chosen template and the approval link", async () => {
    const first = await call("GET", "/api/v1/documents/3101/email-context?documentType=quote");
    expect(first.body).toMatchObject({
      to: "accounts@acme-retail.example",
      subject: "Your document Q-0101",
      approvalAvailable: true,
      sendRestriction: null,
    });
    const other = await call(
      "GET",
      "/api/v1/documents/3101/email-context?documentType=quote&templateId=2&approval=1",
    );
    expect(other.body.subject).toBe("Here is Q-0101");
    expect(other.body.body).toContain("[documentApprovalUrl]");
  });

  it.each([
    ["any address of an unrestricted company", 3001, "a@example.test; b@example.test", 200, 2],
    ["another address under a sending restriction", 3008, "a@example.test", 403, 0],
    ["the own address under a sending restriction", 3008, demoUser.email, 200, 1],
  ])("sends to %s", async (_name, id, to, status, count) => {
    const before = ((await call("GET", "/__test/mail")).body as unknown as unknown[]).length;
    const answer = await call("POST", `/api/v1/documents/${id}/email?documentType=invoice`, {
      ...mail,
      to,
      subject: "Invoice",
    });
    expect(answer.status).toBe(status);
    expect(((await call("GET", "/__test/mail")).body as unknown as unknown[]).length - before).toBe(count);
  });
});

describe("Peppol", () => {
  it.each([
    [3001, { status: true, error: null, msg: "INV-0301 queued for Peppol." }],
    [3002, { status: false, error: "The recipient is not registered on the Peppol network.", msg: null }],
  ])("answers the send of %i", async (id, body) => {
    expect((await call("POST", `/api/v1/peppol-dashboard/send/invoice/${id}`)).body).toEqual(body);
  });
});
