import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { fieldsBody, readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { ledgerAccounts } from "../documents/store.js";
import {
  allCatalogs,
  deleteCatalog,
  deleteCategory,
  findCatalog,
  findCategory,
  productCategories,
  saveCatalog,
  saveCategory,
} from "./catalogStore.js";
import { allProducts, findProduct } from "./store.js";

type Body = Record<string, unknown>;

function bodyOf(context: RequestContext): Promise<Body> {
  return readBody(context.request, fieldsBody);
}

const categoryShape: ListShape = {
  fields: { name: "text", description: "text", createdOn: "date", modifiedOn: "date" },
  searchable: ["name", "description"],
  defaultSort: "name",
};
const catalogShape: ListShape = {
  fields: { name: "text", description: "text", productCount: "number", createdOn: "date" },
  searchable: ["name", "description"],
  defaultSort: "createdOn",
};

const textOf = (value: unknown) =>
  typeof value === "string" ? value : value === null || value === undefined ? "" : String(value);

/** The six category fields as sent, and the problems by field. */
function readCategory(body: Body) {
  const errors: Record<string, string> = {};
  const fields = {
    name: textOf(body.name).trim(),
    code: textOf(body.code),
    description: textOf(body.description),
    ledgerAccountCostId: textOf(body.ledgerAccountCostId),
    ledgerAccountProfitId: textOf(body.ledgerAccountProfitId),
    ledgerAccountStockId: textOf(body.ledgerAccountStockId),
  };
  if (fields.name === "") errors.name = "Enter the category's name.";
  for (const field of ["ledgerAccountCostId", "ledgerAccountProfitId", "ledgerAccountStockId"] as const) {
    const value = fields[field];
    if (value !== "" && !ledgerAccounts.some((account) => account.id === value))
      errors[field] = "Choose a ledger account from the list.";
  }
  return { errors, fields };
}

/** The catalog fields and the problems by field; unknown products are refused. */
function readCatalog(body: Body) {
  const errors: Record<string, string> = {};
  const name = textOf(body.name).trim();
  if (name === "") errors.name = "Enter the catalog's name.";
  const ids = Array.isArray(body.productIds) ? body.productIds.map(Number) : [];
  if (ids.some((id) => !findProduct(id))) errors.productIds = "Choose products from the list.";
  const description = textOf(body.description).trim();
  return {
    errors,
    fields: { name, description: description === "" ? null : description, productIds: [...new Set(ids)] },
  };
}

const ledgerGroups: Record<string, string> = { "4": "Costs", "8": "Revenue" };

function idOf(context: RequestContext) {
  return Number(context.params.id);
}

/** Product categories and catalogs. */
export const catalogRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/product-categories",
    handler: (context) => {
      if (requireUser(context) === null) return;
      sendJson(
        context.response,
        200,
        answerList(productCategories(), readListQuery(context.url, categoryShape), categoryShape),
      );
    },
  },
  {
    method: "GET",
    path: "/api/v1/product-categories/form-options",
    handler: (context) => {
      if (requireUser(context) === null) return;
      sendJson(context.response, 200, {
        ledgerAccounts: ledgerAccounts.map((account) => ({
          value: account.id,
          label: `${account.code} ${account.name}`,
          group: ledgerGroups[account.code.slice(0, 1)] ?? null,
        })),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/product-categories",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const { errors, fields } = readCategory(await bodyOf(context));
      if (Object.keys(errors).length > 0) {
        sendJson(context.response, 422, { errors });
        return;
      }
      sendJson(context.response, 201, { id: saveCategory(fields).id });
    },
  },
  {
    method: "GET",
    path: "/api/v1/product-categories/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const category = findCategory(idOf(context));
      if (!category) sendError(context.response, 404, "The category does not exist.");
      else sendJson(context.response, 200, { category });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/product-categories/:id",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      if (!findCategory(idOf(context))) {
        sendError(context.response, 404, "The category does not exist.");
        return;
      }
      const { errors, fields } = readCategory(await bodyOf(context));
      if (Object.keys(errors).length > 0) {
        sendJson(context.response, 422, { errors });
        return;
      }
      sendJson(context.response, 200, { id: saveCategory(fields, idOf(context)).id });
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/product-categories/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      if (!deleteCategory(idOf(context))) sendError(context.response, 404, "The category does not exist.");
      else sendJson(context.response, 200, { deleted: true });
    },
  },
  {
    method: "GET",
    path: "/api/v1/product-catalogs",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const rows = allCatalogs().map((catalog) => ({
        id: catalog.id,
        name: catalog.name,
        description: catalog.description,
        productCount: catalog.productIds.length,
        createdOn: catalog.createdOn,
      }));
      sendJson(context.response, 200, {
        ...answerList(rows, readListQuery(context.url, catalogShape), catalogShape),
        canCreate: true,
        canDelete: true,
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/product-catalog-products",
    handler: (context) => {
      if (requireUser(context) === null) return;
      sendJson(context.response, 200, {
        products: allProducts().map(({ id, name, productNumber }) => ({ id, name, productNumber })),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/product-catalogs",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const { errors, fields } = readCatalog(await bodyOf(context));
      if (Object.keys(errors).length > 0) {
        sendJson(context.response, 422, { errors });
        return;
      }
      sendJson(context.response, 201, { id: saveCatalog(fields).id });
    },
  },
  {
    method: "GET",
    path: "/api/v1/product-catalogs/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const catalog = findCatalog(idOf(context));
      if (!catalog) {
        sendError(context.response, 404, "The catalog does not exist.");
        return;
      }
      sendJson(context.response, 200, {
        catalog: { name: catalog.name, description: catalog.description },
        products: allProducts().map(({ id, name, productNumber }) => ({ id, name, productNumber })),
        selectedProductIds: catalog.productIds,
      });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/product-catalogs/:id",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      if (!findCatalog(idOf(context))) {
        sendError(context.response, 404, "The catalog does not exist.");
        return;
      }
      const { errors, fields } = readCatalog(await bodyOf(context));
      if (Object.keys(errors).length > 0) {
        sendJson(context.response, 422, { errors });
        return;
      }
      sendJson(context.response, 200, { id: saveCatalog(fields, idOf(context)).id });
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/product-catalogs/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      if (!deleteCatalog(idOf(context))) sendError(context.response, 404, "The catalog does not exist.");
      else sendJson(context.response, 200, { deleted: true });
    },
  },
];
