import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { DesignerAction } from "../store/designerActions";
import type { DesignerStoreState } from "../store/designerRootReducer";
import { installDesignerHostHooks, type NoticeTone } from "../editor/hostHooks";
import {
  deleteDesign,
  importDesign,
  previewDocumentDesign,
  readDesignFile,
  saveDocumentDesign,
  setDesignAsDefault,
  switchLayout,
} from "./designerOperations";

const apiFetch = vi.hoisted(() => vi.fn());
vi.mock("../../foundation/api/apiFetch", () => ({ apiFetch }));

const design = () => ({
  design: { id: 7, template: { grid: { config: {}, placements: [] } } },
  documentColumns: { showQuantity: true },
  documentSettings: {},
  documentColumnLabels: {},
  documentSettingLabels: {},
  flexFields: {},
  texts: {},
  attachments: {},
  documentTerms: { documentTermText: "<p>Net 30</p>" },
});

let notices: [NoticeTone, string][];
let busy: number;
let uninstall: () => void;

function fakeStore() {
  const actions: DesignerAction[] = [];
  let state = { document_design: design(), labels: {}, routes: {} } as unknown as DesignerStoreState;
  return {
    actions,
    getState: () => state,
    dispatch: (action: DesignerAction) => {
      actions.push(action);
      return action;
    },
    /** An edit made while a request runs: a new design value. */
    edit: () => {
      state = { ...state, document_design: { ...state.document_design } };
    },
  };
}

const json = (body: unknown, status = 200) => Response.json(body, { status });

beforeEach(() => {
  notices = [];
  busy = 0;
  uninstall = installDesignerHostHooks({
    notice: (tone, text) => notices.push([tone, text]),
    addLoading: () => (busy += 1),
    removeLoading: () => (busy -= 1),
  });
  apiFetch.mockReset();
});
afterEach(() => uninstall());

describe("saving", () => {
  it.each([
    ["both saved", json({ id: 7 }), json({ status: true }), ["success", "Saved."], true],
    ["layout refused with a message", json({ msg: "Locked." }, 422), json({}), ["danger", "Locked."], false],
    [
      "settings refused",
      json({ id: 7 }),
      json({}, 500),
      ["danger", "The settings could not be saved."],
      false,
    ],
    [
      "layout answer not JSON",
      new Response("<html>", { status: 502 }),
      json({}),
      ["danger", "Something went wrong"],
      false,
    ],
  ])("%s", async (_case, first, second, notice, clean) => {
    apiFetch.mockResolvedValueOnce(first).mockResolvedValueOnce(second);
    const store = fakeStore();
    expect(await saveDocumentDesign(store)).toBe(clean);
    expect(notices).toEqual([notice]);
    expect(store.actions.some((action) => action.type === "MARK_CLEAN")).toBe(clean);
    expect(busy).toBe(0);
  });

  it("sends the layout, then the bags with the terms", async () => {
    apiFetch.mockResolvedValueOnce(json({ status: true })).mockResolvedValueOnce(json({}));
    await saveDocumentDesign(fakeStore());
    const calls = apiFetch.mock.calls as [string, RequestInit][];
    expect(calls.map(([path, init]) => [path, init.method])).toEqual([
      ["/api/v1/document-designs/7", "PUT"],
      ["/api/v1/document-designs/7/settings", "PUT"],
    ]);
    expect(JSON.parse(String(calls[0]?.[1].body)).id).toBe(7);
    expect(JSON.parse(String(calls[1]?.[1].body)).documentTerms).toEqual({
      documentTermText: "<p>Net 30</p>",
    });
  });

  it("runs one save at a time and keeps an edit made meanwhile unsaved", async () => {
    let answer: (value: Response) => void = () => undefined;
    apiFetch.mockReturnValueOnce(new Promise<Response>((resolve) => (answer = resolve)));
    apiFetch.mockResolvedValueOnce(json({}));
    const store = fakeStore();
    const first = saveDocumentDesign(store);
    expect(await saveDocumentDesign(store)).toBe(false);
    store.edit();
    answer(json({ id: 7 }));
    expect(await first).toBe(true);
    expect(apiFetch).toHaveBeenCalledTimes(2);
    expect(store.actions).toEqual([]);
  });
});

describe("the other file operations", () => {
  it.each([
    [{ status: true }, 200, [], "UPDATE_DOCUMENT_TEMPLATE_ISDEFAULT"],
    [{ status: false, msg: "Not allowed." }, 200, [["danger", "Not allowed."]], undefined],
    [{ message: "Gone." }, 404, [["danger", "Gone."]], undefined],
  ])("set as default answered %o (%i)", async (body, status, errors, action) => {
    apiFetch.mockResolvedValueOnce(json(body, status));
    const store = fakeStore();
    await setDesignAsDefault(store);
    expect(notices.filter(([tone]) => tone === "danger")).toEqual(errors);
    expect(store.actions[0]?.type).toBe(action);
  });

  it.each([
    [
      json({ clearedImages: 2 }),
      true,
      ["warning", "2 uploaded image(s) could not be transferred — re-upload them."],
    ],
    [json({ clearedImages: 0 }), true, ["success", "Saved."]],
    [json({ error: "Not a design file." }, 422), false, ["danger", "Not a design file."]],
    [json({}, 500), false, ["danger", "The design could not be imported."]],
  ])("an import answered %#", async (answer, taken, notice) => {
    apiFetch.mockResolvedValueOnce(answer);
    expect(await importDesign(fakeStore(), { template: {} })).toBe(taken);
    expect(notices).toEqual([notice]);
  });

  it("a file that is not JSON is refused before anything is sent", async () => {
    expect(await readDesignFile(fakeStore(), new Blob(["hello"]))).toBeUndefined();
    expect(notices).toEqual([["danger", "That file is not readable JSON."]]);
    expect(apiFetch).not.toHaveBeenCalled();
  });

  it.each([
    [json({ status: true }), true, []],
    [
      json({ message: "A system design cannot be deleted." }, 403),
      false,
      [["danger", "A system design cannot be deleted."]],
    ],
  ])("a delete answered %#", async (answer, gone, shown) => {
    apiFetch.mockResolvedValueOnce(answer);
    expect(await deleteDesign(fakeStore())).toBe(gone);
    expect(notices).toEqual(shown);
    expect((apiFetch.mock.calls[0]?.[1] as RequestInit).headers).toMatchObject({
      "X-Requested-With": "XMLHttpRequest",
    });
  });

  it("a preview answered 500 opens nothing", async () => {
    apiFetch.mockResolvedValueOnce(new Response("", { status: 500 }));
    expect(await previewDocumentDesign(fakeStore())).toBeNull();
    expect([notices, busy]).toEqual([[["danger", "Something went wrong"]], 0]);
  });

  it.each([
    [json({ data: { id: 3, template: { columns: '["total"]', grid: '{"placements":[]}' } } }), "3"],
    [json({ id: 4, template: {} }), "4"],
    [json({ msg: "Layout not found" }, 404), undefined],
  ])("the layout switch answered %#", async (answer, id) => {
    apiFetch.mockResolvedValueOnce(answer);
    const store = fakeStore();
    await switchLayout(store, 3);
    const action = store.actions[0];
    expect(action?.type === "UPDATE_DOCUMENT_DESIGN_TEMPLATE" ? String(action.design.id) : undefined).toBe(
      id,
    );
    if (action?.type === "UPDATE_DOCUMENT_DESIGN_TEMPLATE") {
      expect(Array.isArray(action.design.template.columns)).toBe(true);
      expect(action.design.template.grid.placements).toEqual([]);
    } else {
      expect(notices).toEqual([["danger", "Layout not found"]]);
    }
  });
});
