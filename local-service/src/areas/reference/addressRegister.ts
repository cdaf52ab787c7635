import { addressFormats, postalPlaces } from "./addressFormats.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";

function countryOf(url: URL): string {
  return (url.searchParams.get("country") ?? "").trim().toUpperCase();
}

/** The address register: each country's address format and states, and the places a postal code covers. */
export const addressRegister: RouteModule = {
  name: "address-register",
  routes: [
    {
      method: "GET",
      path: "/api/v1/register/states",
      handler: ({ url, response }) => {
        const entry = addressFormats[countryOf(url)];
        sendJson(response, 200, { states: entry?.states ?? [], format: entry?.format ?? null });
      },
    },
    {
      method: "GET",
      path: "/api/v1/register/postal-code",
      handler: ({ url, response }) => {
        const code = (url.searchParams.get("code") ?? "").replace(/\s+/g, "").toUpperCase();
        sendJson(response, 200, { places: postalPlaces[countryOf(url)]?.[code] ?? [] });
      },
    },
  ],
};
