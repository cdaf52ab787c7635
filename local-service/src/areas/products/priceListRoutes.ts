import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { fieldsBody, readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import {
  allPriceLists,
  deletePriceList,
  findPriceList,
  resetPriceLists,
  rulePrice,
  savePriceList,
  type StoredPriceList,
} from "./priceListStore.js";
import { allProducts, findProduct } from "./store.js";

type Body = Record<string, unknown>;

const listShape: ListShape = {
  fields: {
    priceListOrder: "number",
    name: "text",
    currency: "text",
    isActive: "enum",
    dateStart: "date",
    dateEnd: "date",
  },
  searchable: ["name", "description"],
  defaultSort: "priceListOrder",
};

const currencies = ["EUR", "USD", "GBP", "INR"].map((code) => ({ value: code, label: code }));
const gridPageSize = 20;

const textOrNull = (value: unknown) => {
  if (value === null || value === undefined) return null;
  const text = String(value).trim();
  return text === "" ? null : text;
};

const isoDate = /^\d{4}-\d{2}-\d{2}$/;

/** The list's fields as sent and the problems by field. */
function readPriceList(body: Body) {
  const errors: Record<string, string> = {};
  const name = textOrNull(body.name) ?? "";
  if (name === "") errors.name = "Enter the price list's name.";
  const currency = textOrNull(body.currency);
  if (currency !== null && !currencies.some((entry) => entry.value === currency))
    errors.currency = "Choose a currency from the list.";
  const discount = textOrNull(body.discount);
  if (discount !== null && !Number.isFinite(Number(discount))) errors.discount = "Enter a number.";
  const order =
    body.priceListOrder === null || body.priceListOrder === undefined ? null : Number(body.priceListOrder);
  if (order !== null && !(Number.isInteger(order) && order >= 0))
    errors.priceListOrder = "Enter a whole number from 0.";
  const dates = { dateStart: textOrNull(body.dateStart), dateEnd: textOrNull(body.dateEnd) };
  for (const [field, value] of Object.entries(dates))
    if (value !== null && !isoDate.test(value)) errors[field] = "Enter a date.";
  if (dates.dateStart && dates.dateEnd && dates.dateEnd < dates.dateStart)
    errors.dateEnd = "The end date comes before the start date.";
  return {
    errors,
    fields: {
      name,
      description: textOrNull(body.description),
      currency,
      discount,
      discountType: body.discountType === true,
      isActive: body.isActive !== false,
      isDefault: body.isDefault === true,
      isExecuteTriggerIgnorePrice: body.isExecuteTriggerIgnorePrice === true,
      showAlways: body.showAlways === true,
      priceListOrder: order,
      ...dates,
    },
  };
}

const idOf = (context: RequestContext) => Number(context.params.id);

function listOr404(context: RequestContext): StoredPriceList | undefined {
  const list = findPriceList(idOf(context));
  if (!list) sendError(context.response, 404, "The price list does not exist.");
  return list;
}

const bodyOf = (context: RequestContext) => readBody(context.request, fieldsBody);

function fieldsOf(list: StoredPriceList) {
  const { overrides: _overrides, ...fields } = list;
  return fields;
}

/** Price lists: a rule price per product from the list's discount, and hand-set prices over it. */
export const priceLists: RouteModule = {
  name: "price-lists",
  reset: resetPriceLists,
  routes: [
    {
      method: "GET",
      path: "/api/v1/price-lists",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const rows = allPriceLists().map(fieldsOf);
        sendJson(context.response, 200, {
          ...answerList(rows, readListQuery(context.url, listShape), listShape),
          canCreate: true,
          canDelete: true,
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/price-lists/form-options",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, { currencies });
      },
    },
    {
      method: "POST",
      path: "/api/v1/price-lists",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const { errors, fields } = readPriceList(await bodyOf(context));
        if (Object.keys(errors).length > 0) sendJson(context.response, 422, { errors });
        else sendJson(context.response, 201, { id: savePriceList(fields).id });
      },
    },
    {
      method: "GET",
      path: "/api/v1/price-lists/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const list = listOr404(context);
        if (list) sendJson(context.response, 200, { priceList: fieldsOf(list) });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/price-lists/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const list = listOr404(context);
        if (!list) return;
        const { errors, fields } = readPriceList(await bodyOf(context));
        if (Object.keys(errors).length > 0) sendJson(context.response, 422, { errors });
        else sendJson(context.response, 200, { id: savePriceList(fields, list.id).id });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/price-lists/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        if (!deletePriceList(idOf(context)))
          sendError(context.response, 404, "The price list does not exist.");
        else sendJson(context.response, 200, { deleted: true });
      },
    },
    {
      method: "POST",
      path: "/api/v1/price-lists/:id/duplicate",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const list = listOr404(context);
        if (!list) return;
        const body = await bodyOf(context);
        const name = textOrNull(body.name);
        if (name === null) {
          sendJson(context.response, 422, { errors: { name: "Enter the price list's name." } });
          return;
        }
        const copy = savePriceList(
          { ...fieldsOf(list), name, description: textOrNull(body.description), isDefault: false },
          undefined,
          new Map(list.overrides),
        );
        sendJson(context.response, 201, { id: copy.id });
      },
    },
    {
      method: "GET",
      path: "/api/v1/price-lists/:id/prices",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const list = listOr404(context);
        if (!list) return;
        const search = (context.url.searchParams.get("search") ?? "").trim().toLowerCase();
        const page = Math.max(1, Math.floor(Number(context.url.searchParams.get("page")) || 1));
        const matching = allProducts()
          .filter((product) => !product.isGroup)
          .filter(
            (product) =>
              search === "" ||
              [product.name, product.productNumber, product.articleCode].some((text) =>
                text?.toLowerCase().includes(search),
              ),
          );
        const rows = matching.slice((page - 1) * gridPageSize, page * gridPageSize).map((product) => {
          const base = Number(product.salePrice ?? 0) || 0;
          const override = list.overrides.get(product.id);
          return {
            productId: product.id,
            productNumber: product.productNumber,
            name: product.name,
            articleCode: product.articleCode,
            salePrice: base,
            price: override ?? rulePrice(list, base),
            isOverride: override !== undefined,
          };
        });
        sendJson(context.response, 200, {
          priceList: { name: list.name, currency: list.currency },
          rows,
          pagination: { page, total: matching.length, pageSize: gridPageSize },
          permissions: { canModify: true },
        });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/price-lists/:id/prices/:productId",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const list = listOr404(context);
        if (!list) return;
        const product = findProduct(Number(context.params.productId));
        if (!product) {
          sendError(context.response, 404, "The product does not exist.");
          return;
        }
        const price = (await bodyOf(context)).price;
        if (typeof price !== "number" || !Number.isFinite(price) || price < 0) {
          sendJson(context.response, 422, { errors: { price: "Enter a price from 0." } });
          return;
        }
        list.overrides.set(product.id, price);
        sendJson(context.response, 200, { price, isOverride: true });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/price-lists/:id/prices/:productId",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const list = listOr404(context);
        if (!list) return;
        list.overrides.delete(Number(context.params.productId));
        sendJson(context.response, 200, { isOverride: false });
      },
    },
    {
      method: "POST",
      path: "/api/v1/price-lists/:id/apply-rule",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const list = listOr404(context);
        if (!list) return;
        const body = await bodyOf(context);
        if (typeof body.discount !== "number" || !Number.isFinite(body.discount)) {
          sendJson(context.response, 422, { errors: { discount: "Enter a number." } });
          return;
        }
        list.discount = String(body.discount);
        list.discountType = body.discountType === true;
        list.overrides.clear();
        sendJson(context.response, 200, { applied: true });
      },
    },
  ],
};
