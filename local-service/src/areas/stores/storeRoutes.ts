import { randomBytes } from "node:crypto";
import { z } from "zod";
import { readBody } from "../../http/body.js";
import { readFormParts } from "../../http/multipart.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { signedIn, storeOf } from "./shared.js";
import { images, nextId, bookOf, type StoreBook } from "./store.js";
import { colorKeys, formOptions, settingKeys, textKeys, type StoredStore } from "./seed.js";

const slugPattern = /^[a-z0-9]+(?:-[a-z0-9]+)*$/;
const imageTypes: Record<string, string> = {
  "image/png": "png",
  "image/jpeg": "jpg",
  "image/gif": "gif",
  "image/webp": "webp",
};

const text = z
  .union([z.string(), z.number()])
  .nullish()
  .transform((value) => (value === null || value === undefined ? null : String(value)));

const textShape = Object.fromEntries(textKeys.map((key) => [key, text])) as Record<
  (typeof textKeys)[number],
  typeof text
>;
const flag = z.boolean().nullish();
const settingShape = Object.fromEntries(settingKeys.map((key) => [key, flag])) as Record<
  (typeof settingKeys)[number],
  typeof flag
>;

const storeBody = z.object({
  ...textShape,
  deliveryDays: z
    .number({ error: "Enter the delivery days as a whole number from 0." })
    .int("Enter the delivery days as a whole number from 0.")
    .min(0, "Enter the delivery days as a whole number from 0.")
    .nullish()
    .transform((value) => value ?? null),
  dealEndDate: z
    .string()
    .regex(/^\d{4}-\d{2}-\d{2}$/, "Enter the deal's end date as a date.")
    .nullish()
    .transform((value) => value ?? null),
  finalOrderDocument: z
    .array(z.string())
    .nullish()
    .transform((value) => value ?? []),
  storeSettings: z
    .object({
      ...settingShape,
      sortProductBy: z.string().nullish(),
    })
    .nullish(),
  design: z.record(z.string(), z.string().nullish()).nullish(),
  carousel: z.record(z.string(), z.unknown()).nullish(),
});
type StoreBody = z.output<typeof storeBody>;

const slugBody = z.object({
  slug: z.string({ error: "Enter a store address." }),
  storeId: z.union([z.string(), z.number()]).nullish(),
});
const resetBody = z.object({
  type: z
    .string()
    .refine((value) => value === "" || (colorKeys as readonly string[]).includes(value), "Unknown colour."),
});

/** Why a slug cannot be used, or null when it can. */
export function slugProblem(book: StoreBook, slug: string, storeId: number | null): string | null {
  if (!slugPattern.test(slug)) return "Use lower-case letters, digits and single dashes.";
  if (book.stores.some((store) => store.id !== storeId && store.fields.slug === slug))
    return "Slug is already taken.";
  return null;
}

function publicUrl(store: StoredStore): string | null {
  const slug = store.fields.slug;
  return typeof slug === "string" && slug !== "" ? `https://shops.example/${slug}` : null;
}

const imageUrl = (name: unknown) =>
  typeof name === "string" && name !== "" ? `/storage/store/image/${encodeURIComponent(name)}` : null;

function storeRecord(store: StoredStore) {
  const slug = store.fields.slug;
  return {
    id: store.id,
    ...store.fields,
    storeSettings: store.storeSettings,
    design: store.design,
    carousel: store.carousel,
    url: publicUrl(store),
    storeAddress:
      store.published && typeof slug === "string" && slug !== ""
        ? `https://${slug}${formOptions.storeHostSuffix}`
        : null,
    siteLogoUrl: imageUrl(store.fields.siteLogo),
    dealImageUrl: imageUrl(store.fields.dealImage),
  };
}

/** Writes a sent form onto a store; a design colour left out keeps following the theme. */
function applyBody(store: StoredStore, body: StoreBody): void {
  const { storeSettings, design, carousel, ...fields } = body;
  Object.assign(store.fields, fields);
  if (storeSettings) {
    for (const [key, value] of Object.entries(storeSettings)) {
      if (key === "sortProductBy") store.storeSettings[key] = value ?? "";
      else store.storeSettings[key] = value === true;
    }
  }
  if (design) {
    for (const [key, value] of Object.entries(design)) store.design[key] = value ?? "";
  }
  if (carousel) store.carousel = { ...carousel };
}

/** The slug problem of a sent form by field, or null when there is none. */
function refusedSlug(book: StoreBook, body: StoreBody, storeId: number | null): { slug: string } | null {
  const slug = body.slug ?? "";
  if (slug === "") return null;
  const problem = slugProblem(book, slug, storeId);
  return problem === null ? null : { slug: problem };
}

function storeRow(store: StoredStore) {
  const record = storeRecord(store);
  return {
    id: record.id,
    siteName: store.fields.siteName ?? null,
    siteTitle: store.fields.siteTitle ?? null,
    slug: store.fields.slug ?? null,
    language: store.fields.language ?? null,
    currency: store.fields.currency ?? null,
    url: record.url,
    storeAddress: record.storeAddress,
  };
}

/** The uploaded image of a form: stored under a new name; an answer is sent and null given otherwise. */
async function storeImage(
  parts: Awaited<ReturnType<typeof readFormParts>>,
  response: Parameters<typeof sendError>[0],
): Promise<string | null> {
  const file = parts.find((part) => part.name === "file" && part.data.length > 0);
  if (!file) {
    sendError(response, 422, "Choose a picture to upload.");
    return null;
  }
  const extension = imageTypes[(file.contentType ?? "").toLowerCase()];
  if (extension === undefined) {
    sendError(response, 422, "Upload a PNG, JPEG, GIF or WebP picture.");
    return null;
  }
  const name = `${randomBytes(8).toString("hex")}.${extension}`;
  images.set(name, { type: file.contentType ?? "image/png", bytes: file.data });
  return name;
}

const fieldOf = (parts: Awaited<ReturnType<typeof readFormParts>>, name: string) =>
  parts.find((part) => part.name === name && part.filename === null)?.data.toString("utf8") ?? "";

export const storeRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/stores",
    handler: signedIn(({ request, response }) =>
      sendJson(response, 200, { stores: bookOf(request).stores.map(storeRow) }),
    ),
  },
  {
    method: "GET",
    path: "/api/v1/stores/form-options",
    handler: signedIn(({ response }) => sendJson(response, 200, formOptions)),
  },
  {
    method: "POST",
    path: "/api/v1/stores/slug-check",
    handler: signedIn(async ({ request, response }) => {
      const body = await readBody(request, slugBody, { status: 422 });
      const storeId = body.storeId === "" || body.storeId == null ? null : Number(body.storeId);
      const reason = slugProblem(bookOf(request), body.slug.trim().toLowerCase(), storeId);
      sendJson(response, 200, { available: reason === null, reason });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/stores",
    handler: signedIn(async ({ request, response }) => {
      const book = bookOf(request);
      const body = await readBody(request, storeBody, { status: 422 });
      const refused = refusedSlug(book, body, null);
      if (refused)
        return sendJson(response, 422, { message: refused.slug, errors: { slug: [refused.slug] } });
      const store: StoredStore = {
        id: nextId(book),
        fields: {},
        storeSettings: Object.fromEntries(settingKeys.map((key) => [key, false])),
        design: { theme: "", fontFamily: "", ...Object.fromEntries(colorKeys.map((key) => [key, ""])) },
        carousel: {},
        published: false,
      };
      applyBody(store, body);
      book.stores.push(store);
      book.menuLines.set(store.id, []);
      sendJson(response, 201, { id: store.id, store: storeRecord(store) });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/stores/:id",
    handler: signedIn((context) => {
      const found = storeOf(context, context.response);
      if (found) sendJson(context.response, 200, { store: storeRecord(found.store), ...formOptions });
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/stores/:id",
    handler: signedIn(async (context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      const body = await readBody(context.request, storeBody, { status: 422 });
      const refused = refusedSlug(found.book, body, found.store.id);
      if (refused)
        return sendJson(context.response, 422, { message: refused.slug, errors: { slug: [refused.slug] } });
      applyBody(found.store, body);
      sendJson(context.response, 200, { store: storeRecord(found.store) });
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/stores/:id",
    handler: signedIn((context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      const { book, store } = found;
      book.stores = book.stores.filter((entry) => entry !== store);
      book.orders = book.orders.filter((order) => order.storeId !== store.id);
      book.menuLines.delete(store.id);
      book.ranges.delete(store.id);
      sendJson(context.response, 200, { success: true });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/stores/:id/logo-upload",
    handler: signedIn(async (context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      const parts = await readFormParts(context.request);
      const field = fieldOf(parts, "field");
      if (field !== "siteLogo" && field !== "dealImage")
        return sendError(context.response, 422, "Say which picture this is.");
      const name = await storeImage(parts, context.response);
      if (name === null) return;
      found.store.fields[field] = name;
      sendJson(context.response, 200, { name, url: imageUrl(name) });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/stores/:id/carousel-upload",
    handler: signedIn(async (context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      const parts = await readFormParts(context.request);
      const slot = fieldOf(parts, "slot");
      if (!/^[1-5]$/.test(slot)) return sendError(context.response, 422, "Choose a slide from 1 to 5.");
      const name = await storeImage(parts, context.response);
      if (name === null) return;
      sendJson(context.response, 200, { name, url: imageUrl(name) });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/stores/:id/reset-design",
    handler: signedIn(async (context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      const body = await readBody(context.request, resetBody, { status: 422 });
      const keys = body.type === "" ? colorKeys : [body.type];
      for (const key of keys) found.store.design[key] = "";
      sendJson(context.response, 200, { design: found.store.design });
    }),
  },
  {
    method: "GET",
    path: "/storage/store/image/:name",
    handler: ({ params, response }) => {
      const image = images.get(params.name ?? "");
      if (!image) return sendError(response, 404, "No such picture.");
      response.writeHead(200, {
        "Content-Type": image.type,
        "Content-Length": image.bytes.length,
        "X-Content-Type-Options": "nosniff",
      });
      response.end(image.bytes);
    },
  },
  {
    method: "GET",
    path: "/storage/store/theme-fonts.css",
    handler: ({ response }) => {
      const css = "/* The themes' fonts fall back to the system's own in this service. */\n";
      response.writeHead(200, { "Content-Type": "text/css; charset=utf-8" });
      response.end(css);
    },
  },
];
