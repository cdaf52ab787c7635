import { useQuery } from "@tanstack/react-query";
import { apiFetch } from "../api/apiFetch";
import type { AddressFormat, Place } from "./addressFormat";

export type CountryAddressInfo = { states: string[]; format: AddressFormat | null };

const none: CountryAddressInfo = { states: [], format: null };

/** A country's address information and whether it has arrived (a failed request arrives as none). */
export type LoadedAddressFormat = CountryAddressInfo & { loaded: boolean };

async function fetchCountryStates(country: string): Promise<CountryAddressInfo> {
  const response = await apiFetch(`/api/v1/register/states?country=${encodeURIComponent(country)}`);
  if (!response.ok) return none;
  const body = (await response.json()) as { states?: unknown; format?: unknown };
  const states = Array.isArray(body.states)
    ? body.states.filter((state): state is string => typeof state === "string")
    : [];
  const format =
    body.format !== null &&
    typeof body.format === "object" &&
    Array.isArray((body.format as AddressFormat).fields)
      ? {
          ...(body.format as AddressFormat),
          required: Array.isArray((body.format as AddressFormat).required)
            ? (body.format as AddressFormat).required
            : [],
        }
      : null;
  return { states, format };
}

/** The states and address format of a country; none while no country is chosen or when the request fails. */
export function useAddressFormat(countryCode: string | null | undefined): LoadedAddressFormat {
  const code = (countryCode ?? "").trim();
  const query = useQuery({
    queryKey: ["country-states", code],
    queryFn: () => fetchCountryStates(code),
    enabled: code !== "",
    staleTime: 3_600_000,
  });
  if (code === "" || !query.data) return { ...none, loaded: query.isFetched };
  return { ...query.data, loaded: true };
}

/** The places a postal code covers; none when the request fails. */
export async function lookupPostalCode(country: string, code: string): Promise<Place[]> {
  try {
    const response = await apiFetch(
      `/api/v1/register/postal-code?country=${encodeURIComponent(country)}&code=${encodeURIComponent(code.trim())}`,
    );
    if (!response.ok) return [];
    const body = (await response.json()) as { places?: unknown };
    if (!Array.isArray(body.places)) return [];
    return body.places
      .filter(
        (place): place is Place =>
          place !== null && typeof place === "object" && typeof place.city === "string",
      )
      .map((place) => ({ city: place.city, state: typeof place.state === "string" ? place.state : "" }));
  } catch {
    return [];
  }
}
