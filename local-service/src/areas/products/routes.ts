import { readFormParts } from "../../http/multipart.js";
import { answerList, readListQuery, type ListShape } from "../../http/listQuery.js";
import { fieldsBody, readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Handler, RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { directoryProducts, directorySearch } from "../users/store.js";
import { isGstCompany } from "../documents/store.js";
import { units } from "../documents/store.js";
import {
  blankProduct,
  productFormOptions,
  productPayload,
  readProductBody,
  resolvedNames,
} from "./productFields.js";
import { catalogRoutes } from "./catalogRoutes.js";
import { productTotals } from "./productTotals.js";
import {
  addHistory,
  addMutation,
  dashboardSection,
  documentsWithProduct,
  historyOf,
  mutationsOf,
  productCustomers,
  removeMutation,
  workflowStatuses,
} from "./productActivity.js";
import type { StoredProduct } from "./seed.js";
import {
  addFile,
  addProduct,
  allProducts,
  deleteFile,
  deleteProducts,
  filesOf,
  findFile,
  findProduct,
  productCategories,
  replaceProduct,
  resetProducts,
  restoreProduct,
  saveTranslations,
  searchProducts,
  translationsOf,
  type ProductFile,
} from "./store.js";

type Body = Record<string, unknown>;

/** A product as searches and group components answer it. */
export function productRecord(product: StoredProduct) {
  return {
    id: product.id,
    name: product.name,
    description: product.description,
    articleCode: product.articleCode,
    productNumber: product.productNumber,
    hsnCode: product.hsnCode,
    salePrice: product.salePrice,
    purchasePrice: product.purchasePrice,
    taxCodeId: product.taxCodeId,
    purchaseTaxCodeId: product.purchaseTaxCodeId,
    unitId: product.unitId,
    ledgerAccountId: product.ledgerAccountId,
    purchaseLedgerAccountId: product.purchaseLedgerAccountId,
    isStockItem: product.isStockItem,
    stockQuantity: product.stockQuantity,
    stockMinimalQuantity: product.stockMinimalQuantity,
    isGroup: product.isGroup,
    isImploded: product.isImploded,
  };
}

function limitOf(url: URL): number {
  const asked = Number(url.searchParams.get("limit") ?? "20");
  return Number.isInteger(asked) && asked > 0 ? Math.min(asked, 100) : 20;
}

/** The product search of the seeded company. */
const productSearch: Handler = (context) => {
  if (requireUser(context) === null) return;
  const query = context.url.searchParams.get("q") ?? "";
  sendJson(context.response, 200, searchProducts(query, limitOf(context.url)).map(productRecord));
};

const listShape: ListShape = {
  fields: {
    productNumber: "text",
    name: "text",
    articleCode: "text",
    unitName: "text",
    categoryId: "enum",
    salePrice: "number",
    purchasePrice: "number",
    stockQuantity: "number",
    createdOn: "date",
  },
  searchable: ["name", "articleCode", "productNumber"],
  defaultSort: "name",
};

function listRow(product: StoredProduct) {
  const decimals = (field: string) => Number(product.extra[field] ?? 2);
  return {
    id: product.id,
    productNumber: product.productNumber,
    name: product.name,
    articleCode: product.articleCode,
    unitName: units.find((unit) => unit.id === product.unitId)?.label ?? null,
    unitQuantity: product.unitId === null ? null : 1,
    categoryId: product.categoryId === null ? null : String(product.categoryId),
    categoryName: productCategories().find((category) => category.id === product.categoryId)?.name ?? null,
    salePrice: product.salePrice,
    salePriceDecimals: decimals("salePriceDecimals"),
    purchasePrice: product.purchasePrice,
    purchasePriceDecimals: decimals("purchasePriceDecimals"),
    stockQuantity: product.stockQuantity,
    isStockItem: product.isStockItem,
    createdOn: product.createdOn,
  };
}

const permissions = {
  canCreate: true,
  canView: true,
  canModify: true,
  canDelete: true,
  canInvoice: true,
  canQuote: true,
  canPackingNote: true,
  canOrderConfirmation: true,
  canCreditNote: true,
  canPurchaseOrder: true,
};

/** The product of the path, or a 404 answer and undefined. */
function productOf(context: RequestContext): StoredProduct | undefined {
  const product = findProduct(Number(context.params.id));
  if (!product) sendError(context.response, 404, "The product does not exist.");
  return product;
}

function bodyOf(context: RequestContext): Promise<Body> {
  return readBody(context.request, fieldsBody);
}

function fileRecord(file: ProductFile) {
  return {
    id: file.id,
    url: `/api/v1/product-files/${file.id}`,
    name: file.name,
    originalFileName: file.originalFileName,
    mimeType: file.mimeType,
    fileSize: file.bytes.length,
    createdOn: file.createdOn,
  };
}

function fileRoutes(kind: ProductFile["kind"], collection: string, single: string) {
  return [
    {
      method: "GET" as const,
      path: `/api/v1/products/:id/${collection}`,
      handler: (context: RequestContext) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        sendJson(context.response, 200, { rows: filesOf(product.id, kind).map(fileRecord) });
      },
    },
    {
      method: "POST" as const,
      path: `/api/v1/products/:id/${collection}`,
      handler: async (context: RequestContext) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        const file = (await readFormParts(context.request)).find(
          (part) => part.name === "file" && part.filename !== null,
        );
        if (!file || file.data.length === 0) {
          sendJson(context.response, 422, { errors: { file: "Choose a file." } });
          return;
        }
        const mimeType = file.contentType ?? "application/octet-stream";
        if (kind === "image" && !mimeType.startsWith("image/")) {
          sendJson(context.response, 422, { errors: { file: "Choose an image file." } });
          return;
        }
        const originalFileName = file.filename ?? "file";
        const stored = addFile({
          productId: product.id,
          kind,
          name: originalFileName.replace(/[^A-Za-z0-9._-]+/g, "_"),
          originalFileName,
          mimeType,
          bytes: file.data,
          createdOn: new Date().toISOString().slice(0, 16).replace("T", " "),
        });
        sendJson(context.response, 201, fileRecord(stored));
      },
    },
    {
      method: "DELETE" as const,
      path: `/api/v1/${single}/:fileId`,
      handler: (context: RequestContext) => {
        if (requireUser(context) === null) return;
        if (!deleteFile(Number(context.params.fileId), kind)) {
          sendError(context.response, 404, "The file does not exist.");
          return;
        }
        sendJson(context.response, 200, { deleted: true });
      },
    },
  ];
}

const csvCell = (value: unknown) => {
  const cell = value === null || value === undefined ? "" : String(value);
  // A leading formula character would run as a formula in a spreadsheet.
  const safe = /^[=+\-@\t\r]/.test(cell) ? `'${cell}` : cell;
  return /[",\n\r]/.test(safe) ? `"${safe.replace(/"/g, '""')}"` : safe;
};

export const products: RouteModule = {
  name: "products",
  reset: resetProducts,
  routes: [
    {
      // In a company of the directory, its records are searched instead.
      method: "GET",
      path: "/api/v1/products/search",
      handler: directorySearch(
        directoryProducts,
        (record) => [record.name, record.articleCode],
        ({ id, name, articleCode, isGroup }) => ({ id, name, articleCode, isGroup }),
        productSearch,
      ),
    },
    {
      method: "GET",
      path: "/api/v1/products",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const query = readListQuery(context.url, listShape);
        const rows = allProducts().map(listRow);
        const answer = answerList(rows, { ...query, page: 1, pageSize: rows.length || 1 }, listShape);
        const start = (query.page - 1) * query.pageSize;
        const pageRows = answer.rows.slice(start, start + query.pageSize);
        const pick = (list: typeof rows) =>
          list.flatMap((row) => {
            const product = findProduct(row.id);
            return product ? [product] : [];
          });
        sendJson(context.response, 200, {
          rows: pageRows,
          pagination: { page: query.page, pageSize: query.pageSize, total: answer.rows.length },
          sortState: answer.sortState,
          search: query.search,
          categories: productCategories(),
          permissions,
          overallTotals: productTotals(pick(answer.rows)),
          pageTotals: productTotals(pick(pageRows)),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/products/form-options",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, productFormOptions(isGstCompany(context.request)));
      },
    },
    {
      method: "POST",
      path: "/api/v1/products/bulk-delete",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await bodyOf(context);
        const ids = Array.isArray(body.ids) ? body.ids.map(Number).filter(Number.isInteger) : [];
        if (ids.length === 0) {
          sendJson(context.response, 422, { errors: { ids: "Choose the products to delete." } });
          return;
        }
        sendJson(context.response, 200, { deleted: deleteProducts(ids) });
      },
    },
    {
      method: "GET",
      path: "/api/v1/products/:id/form",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        sendJson(context.response, 200, {
          ...productFormOptions(isGstCompany(context.request)),
          product: productPayload(product),
          productNumber: product.productNumber,
          resolved: resolvedNames(product),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/documents/product-group-components",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const group = findProduct(Number(context.url.searchParams.get("groupId")));
        if (!group?.isGroup) {
          sendError(context.response, 404, "The product group does not exist.");
          return;
        }
        const components = group.components.flatMap(({ productId, quantity }) => {
          const component = findProduct(productId);
          return component
            ? [
                {
                  ...productRecord(component),
                  quantityDefault: quantity,
                  discount: component.discount,
                  discountType: component.discountType,
                },
              ]
            : [];
        });
        sendJson(context.response, 200, { components });
      },
    },
    {
      method: "POST",
      path: "/api/v1/products",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const { errors, product } = readProductBody(await bodyOf(context), blankProduct());
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { errors });
          return;
        }
        const { id: _unused, ...fields } = product;
        const created = addProduct(fields);
        sendJson(context.response, 201, { id: created.id });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/products/:id",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const stored = productOf(context);
        if (!stored) return;
        const { errors, product } = readProductBody(await bodyOf(context), stored);
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { errors });
          return;
        }
        replaceProduct(product);
        sendJson(context.response, 200, { id: product.id });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/products/:id/delete",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        deleteProducts([product.id]);
        sendJson(context.response, 200, { deleted: true });
      },
    },
    {
      method: "POST",
      path: "/api/v1/products/:id/restore",
      handler: (context) => {
        if (requireUser(context) === null) return;
        if (!restoreProduct(Number(context.params.id))) {
          sendError(context.response, 404, "The product is not in the recycle bin.");
          return;
        }
        sendJson(context.response, 200, { restored: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/products/:id/translations",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        sendJson(context.response, 200, {
          translations: translationsOf(product.id),
          languages: productFormOptions(false).languages,
        });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/products/:id/translations",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        const body = await bodyOf(context);
        const rows = Array.isArray(body.translations) ? (body.translations as Body[]) : [];
        const read = rows.map((row) => ({
          id: typeof row.id === "string" || typeof row.id === "number" ? String(row.id) : "",
          languageCode: typeof row.languageCode === "string" ? row.languageCode : "",
          name: typeof row.name === "string" ? row.name : "",
          description: typeof row.description === "string" ? row.description : "",
        }));
        const missing = read.findIndex((row) => row.languageCode === "");
        if (missing !== -1) {
          sendJson(context.response, 422, {
            errors: { [`translations.${missing}.languageCode`]: "Choose a language." },
          });
          return;
        }
        sendJson(context.response, 200, { translations: saveTranslations(product.id, read) });
      },
    },
    {
      method: "GET",
      path: "/api/v1/products/:id/dashboard",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        const params = context.url.searchParams;
        const section = params.get("section") ?? "sales";
        if (!["sales", "customers", "invoices", "stock"].includes(section)) {
          sendError(context.response, 400, "Unknown dashboard section.");
          return;
        }
        sendJson(
          context.response,
          200,
          dashboardSection(product, section, params.get("from") || null, params.get("to") || null),
        );
      },
    },
    {
      method: "GET",
      path: "/api/v1/products/:id/customers",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (product) sendJson(context.response, 200, productCustomers(product));
      },
    },
    {
      method: "GET",
      path: "/api/v1/products/:id/documents",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        const type = context.url.searchParams.get("documentType") ?? "invoice";
        sendJson(context.response, 200, { rows: documentsWithProduct(product, type) });
      },
    },
    {
      method: "GET",
      path: "/api/v1/products/:id/stock-mutations",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        sendJson(context.response, 200, {
          rows: mutationsOf(product.id).map(
            ({ id, dateMutation, quantity, deliveryNumber, description, module }) => ({
              id,
              dateMutation,
              quantity,
              deliveryNumber,
              description,
              module,
            }),
          ),
          canCreate: true,
          canDelete: true,
          units: units.map((unit) => ({ value: unit.id, label: unit.label })),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/products/:id/stock-mutations",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        const body = await bodyOf(context);
        const quantity = typeof body.quantity === "number" ? body.quantity : Number(body.quantity);
        const errors: Record<string, string> = {};
        if (!Number.isFinite(quantity) || quantity === 0) errors.quantity = "Enter a quantity other than 0.";
        const unitCost = body.unitCost === null || body.unitCost === undefined ? null : Number(body.unitCost);
        if (unitCost !== null && (!Number.isFinite(unitCost) || unitCost < 0))
          errors.unitCost = "Enter a cost of 0 or more.";
        if (unitCost !== null && quantity < 0) errors.unitCost = "A cost is only given for stock coming in.";
        const optional = (field: string) =>
          typeof body[field] === "string" && body[field] !== "" ? (body[field] as string) : null;
        for (const field of ["dateDelivery", "dateExpire"]) {
          const date = optional(field);
          if (date !== null && !/^\d{4}-\d{2}-\d{2}$/.test(date)) errors[field] = "Enter a date.";
        }
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { errors });
          return;
        }
        const mutation = addMutation(product, {
          quantity,
          unitCost,
          description: optional("description"),
          deliveryNumber: optional("deliveryNumber"),
          orderNumber: optional("orderNumber"),
          dateDelivery: optional("dateDelivery"),
          dateExpire: optional("dateExpire"),
          unitId: body.unitId === null || body.unitId === undefined ? null : String(body.unitId),
          module: "product",
        });
        sendJson(context.response, 201, { id: mutation.id, stockQuantity: product.stockQuantity });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/products/:id/stock-mutations/:mutationId",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        if (!removeMutation(product, Number(context.params.mutationId))) {
          sendError(context.response, 404, "The stock mutation does not exist.");
          return;
        }
        sendJson(context.response, 200, { stockQuantity: product.stockQuantity });
      },
    },
    {
      method: "GET",
      path: "/api/v1/products/:id/workflow",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        sendJson(context.response, 200, {
          currentStatus: product.extra.stockWorkflowStatus ?? null,
          canEdit: true,
          statuses: workflowStatuses.map((status, index) => ({ status, isDefault: index === 0 })),
          history: historyOf(product.id),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/products/:id/workflow-status",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const product = productOf(context);
        if (!product) return;
        const body = await bodyOf(context);
        const status = typeof body.status === "string" && body.status !== "" ? body.status : null;
        if (status !== null && !workflowStatuses.includes(status)) {
          sendJson(context.response, 422, { errors: { status: "Choose a status from the list." } });
          return;
        }
        const remarks =
          typeof body.remarks === "string" && body.remarks.trim() !== "" ? body.remarks.trim() : null;
        product.extra.stockWorkflowStatus = status;
        addHistory(product.id, status, remarks);
        sendJson(context.response, 200, { currentStatus: status });
      },
    },
    ...catalogRoutes,
    ...fileRoutes("image", "images", "product-images"),
    ...fileRoutes("attachment", "attachments", "product-attachments"),
    {
      method: "GET",
      path: "/api/v1/product-files/:fileId",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const file = findFile(Number(context.params.fileId));
        if (!file) {
          sendError(context.response, 404, "The file does not exist.");
          return;
        }
        context.response.writeHead(200, {
          "Content-Type": file.mimeType,
          "Content-Length": file.bytes.length,
          "Content-Disposition": `attachment; filename*=UTF-8''${encodeURIComponent(file.originalFileName)}`,
          "X-Content-Type-Options": "nosniff",
        });
        context.response.end(file.bytes);
      },
    },
    {
      method: "GET",
      path: "/api/v1/export/product",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const query = readListQuery(context.url, listShape);
        const rows = allProducts().map(listRow);
        const answer = answerList(
          rows,
          { ...query, page: 1, pageSize: rows.length || 1, filters: [] },
          listShape,
        );
        const head = ["Number", "Name", "Code", "Unit", "Category", "Sale price", "Purchase price", "Stock"];
        const lines = answer.rows.map((row) =>
          [
            row.productNumber,
            row.name,
            row.articleCode,
            row.unitName,
            row.categoryName,
            row.salePrice,
            row.purchasePrice,
            row.stockQuantity,
          ]
            .map(csvCell)
            .join(","),
        );
        const csv = [head.join(","), ...lines].join("\r\n") + "\r\n";
        context.response.writeHead(200, {
          "Content-Type": "text/csv; charset=utf-8",
          "Content-Length": Buffer.byteLength(csv),
          "Content-Disposition": 'attachment; filename="products.csv"',
        });
        context.response.end(csv);
      },
    },
  ],
};
