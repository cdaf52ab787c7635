import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { fieldsBody, readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import {
  allGroups,
  deleteGroup,
  findGroup,
  groupSubtotal,
  resetGroups,
  saveGroup,
  type GroupLine,
  type StoredGroup,
} from "./groupStore.js";

type Body = Record<string, unknown>;

const groupShape: ListShape = {
  fields: {
    articleCode: "text",
    name: "text",
    description: "text",
    amountSubtotal: "number",
    createdOn: "date",
  },
  searchable: ["name", "articleCode", "description"],
  defaultSort: "name",
};

const columnKeys = [
  "showArticleCode",
  "showProductName",
  "showProductNumber",
  "showProductNumberSupplier",
  "showQuantity",
  "showUnitId",
  "showStockQuantity",
  "showSalePrice",
  "showPurchasePrice",
  "showDiscount",
  "showTaxCodeId",
  "showTaxAmount",
  "showAmountTotal",
];

const textOrNull = (value: unknown) => {
  if (value === null || value === undefined) return null;
  const text = String(value).trim();
  return text === "" ? null : text;
};

const numberOf = (value: unknown): number | null => {
  if (value === null || value === undefined || value === "") return 0;
  const number = Number(value);
  return Number.isFinite(number) ? number : null;
};

/** The group's fields as sent and the problems by field; a line's number that is not one is refused. */
function readGroup(body: Body, stored?: StoredGroup) {
  const errors: Record<string, string> = {};
  const name = textOrNull(body.name) ?? "";
  if (name === "") errors.name = "Enter the group's name.";
  const sentLines = Array.isArray(body.lines) ? (body.lines as Body[]) : [];
  const lines: GroupLine[] = sentLines.map((line, index) => {
    const numbers = {
      quantity: numberOf(line.quantity),
      salePrice: numberOf(line.salePrice),
      purchasePrice: numberOf(line.purchasePrice),
      discount: numberOf(line.discount),
    };
    for (const [field, value] of Object.entries(numbers))
      if (value === null) errors[`lines.${String(index)}.${field}`] = "Enter a number.";
    const sentId = Number(line.id);
    const productId = line.productId === null || line.productId === undefined ? null : Number(line.productId);
    return {
      id: stored?.lines.some((saved) => saved.id === sentId) ? sentId : 0,
      productId: productId !== null && Number.isFinite(productId) ? productId : null,
      productName: textOrNull(line.productName),
      productNumber: textOrNull(line.productNumber),
      articleCode: textOrNull(line.articleCode),
      unitName: textOrNull(line.unitName),
      quantity: numbers.quantity ?? 0,
      salePrice: numbers.salePrice ?? 0,
      purchasePrice: numbers.purchasePrice ?? 0,
      discount: numbers.discount ?? 0,
      discountType: line.discountType === true,
      taxCodeId: (line.taxCodeId as string | number | null | undefined) ?? null,
      extraText: productId === null ? (textOrNull(line.extraText) ?? "") : null,
    };
  });
  const sentColumns = (body.columns ?? {}) as Body;
  const columns: Record<string, boolean> = {};
  for (const key of columnKeys) if (typeof sentColumns[key] === "boolean") columns[key] = sentColumns[key];
  return {
    errors,
    fields: {
      name,
      articleCode: textOrNull(body.articleCode),
      productGroupNumber: textOrNull(body.productGroupNumber),
      description: textOrNull(body.description),
      useMargin: body.useMargin === true,
      isImploded: body.isImploded === true,
      columns,
      lines,
    },
  };
}

const idOf = (context: RequestContext) => Number(context.params.id);

function groupOr404(context: RequestContext): StoredGroup | undefined {
  const group = findGroup(idOf(context));
  if (!group) sendError(context.response, 404, "The product group does not exist.");
  return group;
}

async function writeGroup(context: RequestContext, stored?: StoredGroup) {
  const { errors, fields } = readGroup(await readBody(context.request, fieldsBody), stored);
  if (Object.keys(errors).length > 0) {
    sendJson(context.response, 422, { errors });
    return;
  }
  const saved = saveGroup(fields, stored?.id);
  sendJson(context.response, stored ? 200 : 201, { id: saved.id });
}

/** Product groups: kits of product and text lines that a document takes over as a whole. */
export const productGroups: RouteModule = {
  name: "product-groups",
  reset: resetGroups,
  routes: [
    {
      method: "GET",
      path: "/api/v1/product-groups",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const url = new URL(context.url);
        // "Name & code" searches both fields.
        if (url.searchParams.get("searchField") === "nameCode")
          url.searchParams.set("searchField", "name,articleCode");
        const rows = allGroups().map((group) => ({
          id: group.id,
          articleCode: group.articleCode,
          name: group.name,
          description: group.description,
          amountSubtotal: groupSubtotal(group.lines).toFixed(2),
          useMargin: group.useMargin,
          isImploded: group.isImploded,
          createdOn: group.createdOn,
        }));
        sendJson(context.response, 200, answerList(rows, readListQuery(url, groupShape), groupShape));
      },
    },
    {
      method: "POST",
      path: "/api/v1/product-groups",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        await writeGroup(context);
      },
    },
    {
      method: "GET",
      path: "/api/v1/product-groups/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const group = groupOr404(context);
        if (!group) return;
        const { lines, ...rest } = group;
        sendJson(context.response, 200, { group: rest, lines });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/product-groups/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const group = groupOr404(context);
        if (group) await writeGroup(context, group);
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/product-groups/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        if (!deleteGroup(idOf(context)))
          sendError(context.response, 404, "The product group does not exist.");
        else sendJson(context.response, 200, { deleted: true });
      },
    },
  ],
};
