import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { WEB_LEAD_PATH } from "./leadRoutes.js";

const { call, url } = signedInServer();

type Lead = {
  id: number;
  email: string | null;
  score: number;
  scorePinned: boolean;
  scoreReasons: Array<{ rule: string }>;
  status: string;
  source: string | null;
  notes: string | null;
  convertedAccountId: number | null;
  canConvert: boolean;
};
const listed = async (filter = "all") =>
  (await call("GET", `/api/v1/crm/leads?status=${filter}`)).body as {
    leads: Lead[];
    counts: Record<string, number>;
  };
const byEmail = async (email: string) => (await listed()).leads.find((lead) => lead.email === email);

const postPublic = (body: unknown, origin = "https://www.example.org") =>
  fetch(url(WEB_LEAD_PATH), {
    method: "POST",
    headers: { "Content-Type": "application/json", Origin: origin },
    body: JSON.stringify(body),
  });

describe("leads", () => {
  it("lists open leads by default with counts of every status", async () => {
    const open = await call("GET", "/api/v1/crm/leads");
    const body = open.body as { leads: Lead[]; counts: Record<string, number> };
    expect(body.leads.every((lead) => ["new", "working", "qualified"].includes(lead.status))).toBe(true);
    expect(body.counts).toMatchObject({ unqualified: 1, converted: 0 });
    expect((await listed("unqualified")).leads).toHaveLength(1);
  });

  it("scores an unpinned lead with reasons and leaves a pinned score alone", async () => {
    const created = await call("POST", "/api/v1/crm/leads", {
      email: "a@b.example",
      company: "AB",
      scoreAuto: true,
    });
    expect(created.status).toBe(201);
    const lead = created.body as Lead;
    expect(lead.scorePinned).toBe(false);
    expect(lead.scoreReasons.map((reason) => reason.rule)).toEqual(["email", "company", "recent"]);
    expect(lead.score).toBe(50);
    const pinned = await call("PUT", `/api/v1/crm/leads/${lead.id}`, { phone: "+1 555", score: 0 });
    expect(pinned.body).toMatchObject({ score: 0, scorePinned: true, scoreReasons: [] });
    const back = await call("PUT", `/api/v1/crm/leads/${lead.id}`, { scoreAuto: true });
    expect(back.body).toMatchObject({ score: 60, scorePinned: false });
  });

  it.each([
    [{ email: "not-an-address" }, "email"],
    [{ score: 101 }, "score"],
    [{ status: "converted" }, "status"],
  ])("refuses %j with 422 by field", async (body, field) => {
    const answer = await call("POST", "/api/v1/crm/leads", body);
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual([field]);
  });

  it("converts without a deal into a new account, and links an account that has the e-mail", async () => {
    const plain = await call("POST", "/api/v1/crm/leads/3/convert", {
      opportunityName: "",
      opportunityAmount: "",
      pipelineId: 1,
    });
    expect(plain.body).toMatchObject({ adoptedExistingAccount: false });
    expect(await byEmail("priya.nair@mail.example")).toMatchObject({
      status: "converted",
      canConvert: false,
    });

    await call("POST", "/api/v1/crm/leads", { email: "accounts@acme-retail.example", scoreAuto: true });
    const lead = await byEmail("accounts@acme-retail.example");
    const adopted = await call("POST", `/api/v1/crm/leads/${lead?.id}/convert`, {
      opportunityName: "First order",
      opportunityAmount: "1,200",
      pipelineId: 1,
    });
    expect(adopted.body).toMatchObject({ adoptedExistingAccount: true });
    const deals = (await call("GET", "/api/v1/crm/opportunities?pipelineId=1")).body.opportunities as Array<{
      name: string;
      amount: number;
    }>;
    expect(deals).toContainEqual(expect.objectContaining({ name: "First order", amount: 1200 }));
  });

  it("moves a deleted lead out of every list", async () => {
    expect((await call("DELETE", "/api/v1/crm/leads/1")).status).toBe(200);
    expect((await listed()).leads.map((lead) => lead.id)).not.toContain(1);
    expect((await call("PUT", "/api/v1/crm/leads/1", { status: "working" })).status).toBe(404);
  });
});

describe("web-to-lead", () => {
  it("names the public endpoint, which takes a lead from any origin without a session", async () => {
    expect((await call("GET", "/api/v1/crm/web-lead-token")).body).toEqual({ url: WEB_LEAD_PATH });
    const answer = await postPublic({
      firstName: "Vera",
      email: "vera@site.example",
      message: "Call me",
      website: "",
    });
    expect(answer.status).toBe(200);
    expect(answer.headers.get("access-control-allow-origin")).toBe("*");
    expect(answer.headers.get("access-control-allow-credentials")).toBeNull();
    expect(await byEmail("vera@site.example")).toMatchObject({
      source: "web",
      status: "new",
      notes: "Call me",
    });
  });

  it("merges a repeat by e-mail, skips known customers and discards what fills the trap", async () => {
    await postPublic({ email: "Tomas@Brightside.example", phone: "+34 555 0100" });
    const merged = (await listed()).leads.filter(
      (lead) => lead.email?.toLowerCase() === "tomas@brightside.example",
    );
    expect(merged).toHaveLength(1);
    expect(merged[0]?.scoreReasons).toContainEqual(
      expect.objectContaining({ rule: "returned", detail: "4" }),
    );

    const before = (await listed()).leads.length;
    expect((await postPublic({ email: "bot@spam.example", website: "http://spam" })).status).toBe(200);
    expect((await postPublic({ email: "accounts@acme-retail.example" })).status).toBe(200);
    expect((await listed()).leads.length).toBe(before);
  });

  it.each([
    [{ firstName: "No address" }, 422],
    [{ email: "broken" }, 422],
  ])("refuses %j", async (body, status) => {
    expect((await postPublic(body)).status).toBe(status);
  });

  it("answers 404 for an unknown token", async () => {
    const answer = await fetch(url("/api/v1/public/web-leads/nope"), { method: "POST", body: "{}" });
    expect(answer.status).toBe(404);
  });
});
