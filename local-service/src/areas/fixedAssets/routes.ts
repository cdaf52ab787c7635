import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { isIsoDate } from "../hr/store.js";
import { idParam, optionalId, optionalText, signedIn } from "../hr/store.js";
import { bookOf, today } from "../ledger/store.js";
import { straightLine } from "./depreciation.js";
import { scheduleReport } from "./scheduleReport.js";
import type { StoredAsset, StoredCategory, StoredPeriod } from "./seed.js";
import { registerOf, resetFixedAssets } from "./store.js";

const optionalDate = (message: string) =>
  optionalText(10, message).refine((value) => value === null || isIsoDate(value), message);
const amount = (message: string) =>
  z
    .number({ error: message })
    .finite(message)
    .min(0, message)
    .max(1e12, message)
    .transform((value) => Math.round(value * 100));
const months = z
  .number({ error: "Enter the useful life as a whole number of months." })
  .int("Enter the useful life as a whole number of months.")
  .min(1, "The useful life is at least one month.")
  .max(1200, "The useful life is at most 1,200 months.")
  .nullable();

const assetBody = z.object({
  code: z.string({ error: "Enter a code." }).trim().max(40, "Keep the code to 40 characters."),
  name: z.string({ error: "Enter the asset's name." }).trim().min(1, "Enter the asset's name.").max(160),
  categoryId: optionalId,
  acquisitionCost: amount("Enter the acquisition cost as an amount of 0 or more."),
  residualValue: amount("Enter the residual value as an amount of 0 or more."),
  usefulLifeMonths: months,
  inServiceDate: optionalDate("Enter the in-service date as a date."),
  acquisitionDate: optionalDate("Enter the acquisition date as a date."),
});

const accountFields = [
  "depreciationExpenseLedgerAccountId",
  "accumDepreciationLedgerAccountId",
  "assetLedgerAccountId",
  "gainLossLedgerAccountId",
  "disposalClearingLedgerAccountId",
  "revaluationReserveLedgerAccountId",
  "impairmentLossLedgerAccountId",
] as const;

const categoryBody = z.object({
  name: z
    .string({ error: "Enter the category's name." })
    .trim()
    .min(1, "Enter the category's name.")
    .max(120, "Keep the name to 120 characters."),
  defaultUsefulLifeMonths: months,
  depreciationExpenseLedgerAccountId: optionalId,
  accumDepreciationLedgerAccountId: optionalId,
  assetLedgerAccountId: optionalId,
  gainLossLedgerAccountId: optionalId,
  disposalClearingLedgerAccountId: optionalId,
  revaluationReserveLedgerAccountId: optionalId,
  impairmentLossLedgerAccountId: optionalId,
});

const revalueBody = z.object({
  date: optionalDate("Enter the date as a date."),
  newValue: amount("Enter the new value as an amount of 0 or more."),
  reason: optionalText(500, "Keep the reason to 500 characters."),
});

const disposeBody = z.object({
  date: optionalDate("Enter the date as a date."),
  proceeds: amount("Enter the proceeds as an amount of 0 or more."),
  disposalType: z.enum(["sale", "scrap", "writeoff"], { error: "Choose a disposal type." }),
});

const money = (cents: number) => cents / 100;

const assetRow = (asset: StoredAsset) => ({
  id: asset.id,
  code: asset.code,
  name: asset.name,
  categoryId: asset.categoryId,
  acquisitionCost: money(asset.acquisitionCost),
  residualValue: money(asset.residualValue),
  usefulLifeMonths: asset.usefulLifeMonths,
  inServiceDate: asset.inServiceDate,
  acquisitionDate: asset.acquisitionDate,
  status: asset.status,
});

const assetRecord = (asset: StoredAsset) => ({
  ...assetRow(asset),
  schedule: asset.schedule.map((period) => ({
    periodDate: period.periodDate,
    depreciationAmount: money(period.depreciationAmount),
    accumulatedDepreciation: money(period.accumulatedDepreciation),
    netBookValue: money(period.netBookValue),
    status: period.status,
  })),
  revaluations: asset.revaluations.map((entry) => ({
    ...entry,
    oldValue: money(entry.oldValue),
    newValue: money(entry.newValue),
  })),
  disposal: asset.disposal && { ...asset.disposal, proceeds: money(asset.disposal.proceeds) },
});

function findAsset(context: RequestContext): StoredAsset | null {
  const id = idParam(context);
  const asset = registerOf(context.request).assets.find((candidate) => candidate.id === id) ?? null;
  if (asset === null) sendError(context.response, 404, "Fixed asset not found.");
  return asset;
}

const lastPosted = (asset: StoredAsset) =>
  asset.schedule.filter((period) => period.status === "posted").at(-1);

/** The value the books carry: the last posted period's, else the cost. */
const carryingValue = (asset: StoredAsset) => lastPosted(asset)?.netBookValue ?? asset.acquisitionCost;

function nextPeriodIds(context: RequestContext, count: number): number[] {
  const register = registerOf(context.request);
  return Array.from({ length: count }, () => register.nextId());
}

/** Replaces the planned periods with a straight line from the value given. */
function replan(
  context: RequestContext,
  asset: StoredAsset,
  bookValue: number,
  periods: number,
  first: string,
) {
  const posted = asset.schedule.filter((period) => period.status === "posted");
  const planned = straightLine({
    bookValue,
    residualValue: Math.min(asset.residualValue, bookValue),
    accumulated: posted.at(-1)?.accumulatedDepreciation ?? 0,
    periods,
    firstPeriod: first,
  });
  const ids = nextPeriodIds(context, planned.length);
  asset.schedule = [
    ...posted,
    ...planned.map((period, index): StoredPeriod => ({ ...period, id: ids[index] ?? 0, status: "planned" })),
  ];
}

function activate(context: RequestContext): void {
  const asset = findAsset(context);
  if (asset === null) return;
  if (asset.status !== "draft")
    return sendError(context.response, 409, "Only a draft asset can be activated.");
  if (asset.usefulLifeMonths === null) {
    return sendError(context.response, 422, "Enter the useful life before activating the asset.");
  }
  if (asset.inServiceDate === null) {
    return sendError(context.response, 422, "Enter the in-service date before activating the asset.");
  }
  if (asset.residualValue > asset.acquisitionCost) {
    return sendError(context.response, 422, "The residual value cannot be above the acquisition cost.");
  }
  replan(context, asset, asset.acquisitionCost, asset.usefulLifeMonths, asset.inServiceDate);
  asset.status = "active";
  sendJson(context.response, 200, assetRecord(asset));
}

/** Posts every planned period up to today's month end, across the company's active assets. */
function runDepreciation(context: RequestContext): void {
  const until = today();
  let posted = 0;
  for (const asset of registerOf(context.request).assets) {
    if (asset.status !== "active") continue;
    for (const period of asset.schedule) {
      if (period.status === "planned" && period.periodDate <= until) {
        period.status = "posted";
        posted += 1;
      }
    }
    if (asset.schedule.every((period) => period.status === "posted")) asset.status = "fully_depreciated";
  }
  sendJson(context.response, 200, { posted });
}

const canMove = (asset: StoredAsset) => asset.status !== "draft" && asset.status !== "disposed";

async function revalue(context: RequestContext): Promise<void> {
  const asset = findAsset(context);
  if (asset === null) return;
  const body = await readBody(context.request, revalueBody, { status: 422 });
  if (!canMove(asset)) {
    return sendError(context.response, 409, "Only an asset in use can be revalued.");
  }
  const date = body.date ?? today();
  const oldValue = carryingValue(asset);
  asset.revaluations.push({
    id: registerOf(context.request).nextId(),
    date,
    oldValue,
    newValue: body.newValue,
    reason: body.reason,
  });
  const remaining = asset.schedule.filter((period) => period.status === "planned");
  const first = remaining[0]?.periodDate;
  if (first !== undefined) replan(context, asset, body.newValue, remaining.length, first);
  if (asset.status === "fully_depreciated" && remaining.length > 0) asset.status = "active";
  sendJson(context.response, 200, assetRecord(asset));
}

async function dispose(context: RequestContext): Promise<void> {
  const asset = findAsset(context);
  if (asset === null) return;
  const body = await readBody(context.request, disposeBody, { status: 422 });
  if (!canMove(asset)) return sendError(context.response, 409, "This asset cannot be disposed.");
  asset.disposal = { date: body.date ?? today(), proceeds: body.proceeds, disposalType: body.disposalType };
  asset.schedule = asset.schedule.filter((period) => period.status === "posted");
  asset.status = "disposed";
  sendJson(context.response, 200, assetRecord(asset));
}

function categoryProblem(context: RequestContext, body: Omit<StoredCategory, "id">): string | null {
  const accounts = bookOf(context.request).accounts;
  const missing = accountFields.some(
    (field) => body[field] !== null && !accounts.some((account) => account.id === body[field]),
  );
  return missing ? "This ledger account no longer exists." : null;
}

async function saveCategory(context: RequestContext, existing: StoredCategory | null): Promise<void> {
  const body = await readBody(context.request, categoryBody, { status: 422 });
  const problem = categoryProblem(context, body);
  if (problem !== null) return sendError(context.response, 422, problem);
  if (existing !== null) {
    Object.assign(existing, body);
    return sendJson(context.response, 200, existing);
  }
  const register = registerOf(context.request);
  const category: StoredCategory = { id: register.nextId(), ...body };
  register.categories.push(category);
  sendJson(context.response, 201, category);
}

function findCategory(context: RequestContext): StoredCategory | null {
  const id = idParam(context);
  const category = registerOf(context.request).categories.find((candidate) => candidate.id === id) ?? null;
  if (category === null) sendError(context.response, 404, "Asset category not found.");
  return category;
}

const base = "/api/v1/fixed-assets";

const routes: Route[] = [
  {
    method: "GET",
    path: `${base}/assets`,
    handler: signedIn(({ request, response }) =>
      sendJson(response, 200, { assets: registerOf(request).assets.map(assetRow) }),
    ),
  },
  {
    method: "POST",
    path: `${base}/assets`,
    handler: signedIn(async (context) => {
      const body = await readBody(context.request, assetBody, { status: 422 });
      const register = registerOf(context.request);
      if (body.categoryId !== null && !register.categories.some((entry) => entry.id === body.categoryId)) {
        return sendError(context.response, 422, "This category no longer exists.");
      }
      if (body.residualValue > body.acquisitionCost) {
        return sendError(context.response, 422, "The residual value cannot be above the acquisition cost.");
      }
      const asset: StoredAsset = {
        id: register.nextId(),
        ...body,
        status: "draft",
        schedule: [],
        revaluations: [],
        disposal: null,
      };
      register.assets.push(asset);
      sendJson(context.response, 201, assetRecord(asset));
    }),
  },
  {
    method: "GET",
    path: `${base}/assets/:id`,
    handler: signedIn((context) => {
      const asset = findAsset(context);
      if (asset !== null) sendJson(context.response, 200, assetRecord(asset));
    }),
  },
  { method: "POST", path: `${base}/assets/:id/activate`, handler: signedIn(activate) },
  { method: "POST", path: `${base}/assets/:id/revalue`, handler: signedIn(revalue) },
  { method: "POST", path: `${base}/assets/:id/dispose`, handler: signedIn(dispose) },
  { method: "POST", path: `${base}/depreciation/run`, handler: signedIn(runDepreciation) },
  {
    method: "GET",
    path: `${base}/categories`,
    handler: signedIn(({ request, response }) =>
      sendJson(response, 200, { categories: registerOf(request).categories }),
    ),
  },
  { method: "POST", path: `${base}/categories`, handler: signedIn((context) => saveCategory(context, null)) },
  {
    method: "PUT",
    path: `${base}/categories/:id`,
    handler: signedIn(async (context) => {
      const category = findCategory(context);
      if (category !== null) await saveCategory(context, category);
    }),
  },
  {
    method: "DELETE",
    path: `${base}/categories/:id`,
    handler: signedIn((context) => {
      const category = findCategory(context);
      if (category === null) return;
      const register = registerOf(context.request);
      if (register.assets.some((asset) => asset.categoryId === category.id)) {
        return sendError(context.response, 409, "Assets still use this category; move them first.");
      }
      register.categories = register.categories.filter((entry) => entry !== category);
      sendJson(context.response, 200, { id: category.id });
    }),
  },
  {
    method: "GET",
    path: `${base}/schedule`,
    handler: signedIn(({ request, response, url }) => {
      const from = url.searchParams.get("from") ?? "";
      const to = url.searchParams.get("to") ?? "";
      if (!isIsoDate(from) || !isIsoDate(to)) {
        return sendError(response, 422, "Send both dates as YYYY-MM-DD.");
      }
      if (to < from) return sendError(response, 422, "The end date cannot be before the start date.");
      const register = registerOf(request);
      sendJson(response, 200, scheduleReport(register.assets, register.categories, from, to));
    }),
  },
];

/** Fixed assets: the register, straight-line depreciation, revaluation, disposal and the schedule report. */
export const fixedAssets: RouteModule = { name: "fixed-assets", reset: resetFixedAssets, routes };
