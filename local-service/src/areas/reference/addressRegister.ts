import { postalPlaces } from "./addressFormats.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";

function countryOf(url: URL): string {
  return (url.searchParams.get("country") ?? "").trim().toUpperCase();
}

/** The places a postal code covers; a country's states and address format are answered by registration. */
export const addressRegister: RouteModule = {
  name: "address-register",
  routes: [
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
