export type AddressField =
  "street" | "postOfficeBox" | "postalCode" | "city" | "state" | "region" | "countryCode";

export type AddressValue = {
  street?: string | null;
  postalCode?: string | null;
  city?: string | null;
  state?: string | null;
  countryCode?: string | null;
  postOfficeBox?: string | null;
  region?: string | null;
};

export type AddressFormat = {
  fields: string[];
  required: string[];
  postalCodeType?: string | null;
  stateType?: string | null;
  cityType?: string | null;
  postalCodePattern?: string | null;
  postalCodeFirst?: boolean;
};

export type Place = { city: string; state: string };

type Label = [key: string, text: string];

const postalCodeLabels: Record<string, Label> = {
  zip: ["label.zip_code", "ZIP code"],
  pin: ["label.pin_code", "PIN code"],
  eircode: ["label.eircode", "Eircode"],
};
const stateLabels: Record<string, Label> = {
  state: ["label.state", "State"],
  province: ["label.province", "Province"],
  county: ["label.county", "County"],
  emirate: ["label.emirate", "Emirate"],
  region: ["label.region", "Region"],
  prefecture: ["label.prefecture", "Prefecture"],
  department: ["label.department_area", "Department"],
  district: ["label.district", "District"],
  island: ["label.island", "Island"],
  parish: ["label.parish", "Parish"],
  canton: ["label.canton", "Canton"],
};
const cityLabels: Record<string, Label> = {
  post_town: ["label.post_town", "Post town"],
  suburb: ["label.suburb", "Suburb"],
  district: ["label.district", "District"],
  town_city: ["label.town_city", "Town / City"],
};

function own<T>(table: Record<string, T>, key: string | null | undefined): T | undefined {
  return key && Object.prototype.hasOwnProperty.call(table, key) ? table[key] : undefined;
}

export function postalCodeLabel(format: AddressFormat | null): Label {
  return own(postalCodeLabels, format?.postalCodeType) ?? ["label.postal_code", "Postal code"];
}
export function stateLabel(format: AddressFormat | null): Label {
  return own(stateLabels, format?.stateType) ?? ["label.state_province", "State / Province"];
}
export function cityLabel(format: AddressFormat | null): Label {
  return own(cityLabels, format?.cityType) ?? ["label.city", "City"];
}

function compiled(pattern: string | null | undefined): RegExp | null {
  if (!pattern) return null;
  try {
    return new RegExp(`^(?:${pattern})$`, "i");
  } catch {
    return null;
  }
}

/** An empty code, no pattern or an invalid pattern count as plausible; else the trimmed code must match. */
export function isPostalCodePlausible(
  format: AddressFormat | null,
  code: string | null | undefined,
): boolean {
  const text = (code ?? "").trim();
  if (text === "") return true;
  const pattern = compiled(format?.postalCodePattern);
  return pattern === null || pattern.test(text);
}

/** Whether a typed code is worth looking up: only a code that matches a valid pattern. */
export function shouldLookUpPostalCode(
  format: AddressFormat | null,
  code: string | null | undefined,
): boolean {
  const text = (code ?? "").trim();
  const pattern = compiled(format?.postalCodePattern);
  return text !== "" && pattern !== null && pattern.test(text);
}

const maxChoices = 8;

/** What a postal code's places fill in given the current city and state, and which cities to offer. */
export function pickFromPlaces(
  places: Place[],
  current: { city?: string | null; state?: string | null },
): { city?: string; state?: string; choices: Place[] } {
  const cities: Place[] = [];
  const seenCities = new Set<string>();
  const states = new Set<string>();
  for (const place of places) {
    const key = place.city.trim().toLowerCase();
    if (key !== "" && !seenCities.has(key)) {
      seenCities.add(key);
      cities.push(place);
    }
    if (place.state.trim() !== "") states.add(place.state);
  }
  const result: { city?: string; state?: string; choices: Place[] } = { choices: [] };
  if ((current.city ?? "").trim() === "") {
    if (cities.length === 1) result.city = cities[0]?.city;
    else if (cities.length > 1) result.choices = cities.slice(0, maxChoices);
  }
  if ((current.state ?? "").trim() === "" && states.size === 1) result.state = [...states][0];
  return result;
}

/** Whether a field shows: no format, a field the format uses, or a field that holds a value. */
export function isFieldShown(
  format: AddressFormat | null,
  field: AddressField,
  value: string | null | undefined,
): boolean {
  return format === null || format.fields.includes(field) || (value ?? "").trim() !== "";
}

export function isFieldRequired(format: AddressFormat | null, field: AddressField): boolean {
  return format !== null && format.required.includes(field);
}
