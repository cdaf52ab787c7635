import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findGroup } from "../products/store.js";
import { findProduct } from "../products/store.js";
import {
  accountOf,
  bodyOf,
  idOf,
  idOrNull,
  numberOf,
  textOf,
  type Body,
  type FieldErrors,
} from "./fields.js";
import type { Bom, BomLine } from "./seed.js";
import {
  addBom,
  allBoms,
  allRoutings,
  allWorkCenters,
  deleteRouting,
  deleteWorkCenter,
  findBom,
  findRouting,
  findWorkCenter,
  saveRouting,
  saveWorkCenter,
} from "./store.js";

const productName = (id: number) => findProduct(id)?.name ?? null;

function bomRow(bom: Bom) {
  return {
    id: bom.id,
    productId: bom.productId,
    productName: productName(bom.productId),
    version: bom.version,
    outputQuantity: bom.outputQuantity,
    routingId: bom.routingId,
  };
}

function readBom(body: Body) {
  const errors: FieldErrors = {};
  const productId = Number(body.productId);
  if (!findProduct(productId)) errors.productId = "Choose a product from the list.";
  const version = numberOf(body.version);
  if (version === null || !Number.isInteger(version) || version < 1)
    errors.version = "Enter a whole number from 1.";
  const outputQuantity = numberOf(body.outputQuantity);
  if (outputQuantity === null || outputQuantity <= 0) errors.outputQuantity = "Enter a quantity above 0.";
  const routingId = idOrNull(body.routingId);
  if (routingId !== null && !findRouting(routingId)) errors.routingId = "Choose a routing from the list.";
  return {
    errors,
    fields: { productId, version: version ?? 1, outputQuantity: outputQuantity ?? 1, routingId },
  };
}

function readBomLines(body: Body, productId: number) {
  const errors: FieldErrors = {};
  const sent = Array.isArray(body.lines) ? (body.lines as Body[]) : [];
  if (!Array.isArray(body.lines)) errors.lines = "Send the components as a list.";
  const lines: BomLine[] = sent.map((line, index) => {
    const componentProductId = Number(line.componentProductId);
    const quantityPer = numberOf(line.quantityPer);
    const scrapPct = numberOf(line.scrapPct) ?? 0;
    const at = `lines.${String(index)}`;
    if (!findProduct(componentProductId))
      errors[`${at}.componentProductId`] = "Choose a product from the list.";
    else if (componentProductId === productId)
      errors[`${at}.componentProductId`] = "A product cannot be a component of itself.";
    if (quantityPer === null || quantityPer <= 0) errors[`${at}.quantityPer`] = "Enter a quantity above 0.";
    if (scrapPct < 0 || scrapPct >= 100) errors[`${at}.scrapPct`] = "Enter a percentage from 0 to below 100.";
    return { componentProductId, quantityPer: quantityPer ?? 0, scrapPct };
  });
  return { errors, lines };
}

function readRouting(body: Body) {
  const errors: FieldErrors = {};
  const name = textOf(body.name);
  if (name === "") errors.name = "Enter the routing's name.";
  const sent = Array.isArray(body.operations) ? (body.operations as Body[]) : [];
  const operations = sent.map((operation, index) => {
    const at = `operations.${String(index)}`;
    const operationName = textOf(operation.name);
    if (operationName === "") errors[`${at}.name`] = "Enter the operation's name.";
    const workCenterId = idOrNull(operation.workCenterId);
    if (workCenterId !== null && !findWorkCenter(workCenterId))
      errors[`${at}.workCenterId`] = "Choose a work center from the list.";
    const standardHours = numberOf(operation.standardHours) ?? 0;
    if (standardHours < 0) errors[`${at}.standardHours`] = "Enter hours from 0.";
    return { name: operationName, workCenterId, standardHours };
  });
  return { errors, fields: { name, operations } };
}

function readWorkCenter(body: Body) {
  const errors: FieldErrors = {};
  const name = textOf(body.name);
  if (name === "") errors.name = "Enter the work center's name.";
  const costPerHour = numberOf(body.costPerHour) ?? 0;
  if (costPerHour < 0) errors.costPerHour = "Enter a cost from 0.";
  const overheadPct = numberOf(body.overheadPct) ?? 0;
  if (overheadPct < 0) errors.overheadPct = "Enter a percentage from 0.";
  return {
    errors,
    fields: {
      name,
      costPerHour,
      overheadPct,
      labourLedgerAccountId: accountOf(body.labourLedgerAccountId),
      overheadLedgerAccountId: accountOf(body.overheadLedgerAccountId),
    },
  };
}

const refused = (errors: FieldErrors) => Object.keys(errors).length > 0;

function bomOr404(context: RequestContext) {
  const bom = findBom(idOf(context));
  if (!bom) sendError(context.response, 404, "The bill of materials does not exist.");
  return bom;
}

const bomRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/manufacturing/boms",
    handler: (context) => {
      if (requireUser(context) === null) return;
      sendJson(context.response, 200, { boms: allBoms().map(bomRow) });
    },
  },
  {
    method: "GET",
    path: "/api/v1/manufacturing/boms/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const bom = bomOr404(context);
      if (!bom) return;
      sendJson(context.response, 200, {
        ...bomRow(bom),
        lines: bom.lines.map((line) => ({ ...line, componentName: productName(line.componentProductId) })),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/manufacturing/boms",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const { errors, fields } = readBom(await bodyOf(context));
      if (refused(errors)) sendJson(context.response, 422, { errors });
      else sendJson(context.response, 201, { id: addBom({ ...fields, lines: [] }).id });
    },
  },
  {
    method: "POST",
    path: "/api/v1/manufacturing/boms/from-product-group",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const body = await bodyOf(context);
      const { errors, fields } = readBom(body);
      const group = findGroup(Number(body.productGroupId));
      if (!group) errors.productGroupId = "Choose a kit from the list.";
      if (refused(errors) || !group) {
        sendJson(context.response, 422, { errors });
        return;
      }
      // Text lines and lines whose product is gone carry nothing to make the product from.
      const copied = group.lines.filter(
        (line) =>
          line.productId !== null && line.productId !== fields.productId && findProduct(line.productId),
      );
      const lines = copied.map((line) => ({
        componentProductId: line.productId ?? 0,
        quantityPer: line.quantity > 0 ? line.quantity : 1,
        scrapPct: 0,
      }));
      const bom = addBom({ ...fields, lines });
      sendJson(context.response, 201, {
        id: bom.id,
        copied: lines.length,
        skipped: group.lines.length - lines.length,
      });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/manufacturing/boms/:id",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const bom = bomOr404(context);
      if (!bom) return;
      const routingId = idOrNull((await bodyOf(context)).routingId);
      if (routingId !== null && !findRouting(routingId)) {
        sendJson(context.response, 422, { errors: { routingId: "Choose a routing from the list." } });
        return;
      }
      bom.routingId = routingId;
      sendJson(context.response, 200, bomRow(bom));
    },
  },
  {
    method: "PUT",
    path: "/api/v1/manufacturing/boms/:id/lines",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const bom = bomOr404(context);
      if (!bom) return;
      const { errors, lines } = readBomLines(await bodyOf(context), bom.productId);
      if (refused(errors)) {
        sendJson(context.response, 422, { errors });
        return;
      }
      bom.lines = lines;
      sendJson(context.response, 200, { id: bom.id, lines: bom.lines });
    },
  },
];

const routingRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/manufacturing/routings",
    handler: (context) => {
      if (requireUser(context) === null) return;
      sendJson(context.response, 200, { routings: allRoutings() });
    },
  },
  {
    method: "POST",
    path: "/api/v1/manufacturing/routings",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const { errors, fields } = readRouting(await bodyOf(context));
      if (refused(errors)) sendJson(context.response, 422, { errors });
      else sendJson(context.response, 201, saveRouting(fields));
    },
  },
  {
    method: "PUT",
    path: "/api/v1/manufacturing/routings/:id",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      if (!findRouting(idOf(context))) {
        sendError(context.response, 404, "The routing does not exist.");
        return;
      }
      const { errors, fields } = readRouting(await bodyOf(context));
      if (refused(errors)) sendJson(context.response, 422, { errors });
      else sendJson(context.response, 200, saveRouting(fields, idOf(context)));
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/manufacturing/routings/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const outcome = deleteRouting(idOf(context));
      if (outcome === "missing") sendError(context.response, 404, "The routing does not exist.");
      else if (outcome === "in-use")
        sendError(
          context.response,
          409,
          "A bill of materials uses this routing; choose another there first.",
        );
      else sendJson(context.response, 200, { deleted: true });
    },
  },
];

const workCenterRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/manufacturing/work-centers",
    handler: (context) => {
      if (requireUser(context) === null) return;
      sendJson(context.response, 200, { workCenters: allWorkCenters() });
    },
  },
  {
    method: "POST",
    path: "/api/v1/manufacturing/work-centers",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const { errors, fields } = readWorkCenter(await bodyOf(context));
      if (refused(errors)) sendJson(context.response, 422, { errors });
      else sendJson(context.response, 201, saveWorkCenter(fields));
    },
  },
  {
    method: "PUT",
    path: "/api/v1/manufacturing/work-centers/:id",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      if (!findWorkCenter(idOf(context))) {
        sendError(context.response, 404, "The work center does not exist.");
        return;
      }
      const { errors, fields } = readWorkCenter(await bodyOf(context));
      if (refused(errors)) sendJson(context.response, 422, { errors });
      else sendJson(context.response, 200, saveWorkCenter(fields, idOf(context)));
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/manufacturing/work-centers/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const outcome = deleteWorkCenter(idOf(context));
      if (outcome === "missing") sendError(context.response, 404, "The work center does not exist.");
      else if (outcome === "in-use")
        sendError(context.response, 409, "A routing uses this work center; change its operations first.");
      else sendJson(context.response, 200, { deleted: true });
    },
  },
];

/** Bills of materials, routings and work centres. */
export const masterRoutes: Route[] = [...bomRoutes, ...routingRoutes, ...workCenterRoutes];
