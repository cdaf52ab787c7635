import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Card = { id: number; name: string; stageId: number; status: string; probabilityPct: number };
const board = async (pipelineId: number) =>
  (await call("GET", `/api/v1/crm/opportunities?pipelineId=${pipelineId}`)).body.opportunities as Card[];

describe("pipelines and opportunities", () => {
  it("creates a pipeline and adds stages", async () => {
    const created = await call("POST", "/api/v1/crm/pipelines", { name: "Partners" });
    expect(created.status).toBe(201);
    const id = created.body.id as number;
    const stage = await call("POST", `/api/v1/crm/pipelines/${id}/stages`, {
      name: "Signed",
      sequence: 1,
      probabilityPct: 100,
      isWon: true,
      isLost: false,
    });
    expect(stage.status).toBe(201);
    const pipelines = (await call("GET", "/api/v1/crm/pipelines")).body.pipelines as Array<{
      id: number;
      stages: unknown[];
    }>;
    expect(pipelines.find((pipeline) => pipeline.id === id)?.stages).toEqual([
      expect.objectContaining({ name: "Signed", sequence: 1, isWon: true }),
    ]);
  });

  it.each([
    ["/api/v1/crm/pipelines", { name: "  " }, "name"],
    ["/api/v1/crm/pipelines/1/stages", { name: "X", sequence: 6, probabilityPct: 120 }, "probabilityPct"],
    [
      "/api/v1/crm/pipelines/1/stages",
      { name: "X", sequence: 6, probabilityPct: 5, isWon: true, isLost: true },
      "isLost",
    ],
    [
      "/api/v1/crm/opportunities",
      { name: "Deal", amount: 1, currency: null, pipelineId: 1, stageId: 21 },
      "stageId",
    ],
  ])("refuses POST %s %j with 422 by field", async (path, body, field) => {
    const answer = await call("POST", path, body);
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual([field]);
  });

  it("moves a deal, closing it in a won stage, and keeps the stage history", async () => {
    expect((await call("POST", "/api/v1/crm/opportunities/401/move-stage", { stageId: 14 })).status).toBe(
      200,
    );
    expect((await board(1)).find((card) => card.id === 401)).toMatchObject({ stageId: 14, status: "won" });
    const detail = await call("GET", "/api/v1/crm/opportunities/401");
    expect(detail.body.stageHistory).toEqual([
      expect.objectContaining({ fromStageId: null, toStageName: "Qualification" }),
      expect.objectContaining({ fromStageName: "Qualification", toStageName: "Won", daysInStage: 10 }),
    ]);
    expect((await call("POST", "/api/v1/crm/opportunities/401/move-stage", { stageId: 21 })).status).toBe(
      422,
    );
  });

  it("marks a deal won or lost once and answers 404 for an unknown one", async () => {
    expect((await call("POST", "/api/v1/crm/opportunities/402/lose", {})).status).toBe(200);
    expect((await call("GET", "/api/v1/crm/opportunities/402")).body).toMatchObject({
      status: "lost",
      stageName: "Lost",
    });
    expect((await call("POST", "/api/v1/crm/opportunities/402/win", {})).status).toBe(409);
    expect((await call("GET", "/api/v1/crm/opportunities/99999")).status).toBe(404);
  });
});
