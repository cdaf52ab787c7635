import { useEffect, useId, useRef, useState, type ReactElement, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import {
  cityLabel,
  isFieldRequired,
  isFieldShown,
  isPostalCodePlausible,
  pickFromPlaces,
  postalCodeLabel,
  shouldLookUpPostalCode,
  stateLabel,
  type AddressField,
  type AddressValue,
  type Place,
} from "./addressFormat";
import { lookupPostalCode, useAddressFormat } from "./addressApi";
import { FormField } from "./FormField";
import { Input, Textarea } from "./Input";
import { Select, type SelectOption } from "./Select";

export type AddressEditorProps = {
  value: AddressValue;
  onChange: (field: AddressField, text: string) => void;
  countries: SelectOption[];
  labelled?: boolean;
  streetRows?: number;
  showCountry?: boolean;
  streetError?: ReactNode;
  postalCodeError?: ReactNode;
  cityError?: ReactNode;
  stateRequired?: boolean;
  stateError?: ReactNode;
  extraLinks?: ReactNode;
};

const text = (value: string | null | undefined) => value ?? "";
const blank = (value: string | null | undefined) => text(value).trim() === "";

/** A postal address laid out by its country's rules, with city and state filled from the postal code. */
export function AddressEditor({
  value,
  onChange,
  countries,
  labelled = true,
  streetRows = 1,
  showCountry = true,
  streetError,
  postalCodeError,
  cityError,
  stateRequired = false,
  stateError,
  extraLinks,
}: AddressEditorProps) {
  const { t } = useTranslation();
  const idBase = useId();
  const { states, format, loaded } = useAddressFormat(value.countryCode);
  const [choices, setChoices] = useState<Place[]>([]);
  const [filled, setFilled] = useState(false);
  const [showPoBox, setShowPoBox] = useState(false);
  const [showRegion, setShowRegion] = useState(false);

  // The address as it is now, for answers that arrive later.
  const latest = useRef(value);
  useEffect(() => {
    latest.current = value;
  });

  // After the user picks another country, a province the new country does not have is
  // cleared once its states arrive; a stored address is never changed on opening.
  const changedCountry = useRef<string | null>(null);
  useEffect(() => {
    const country = text(value.countryCode).trim();
    if (changedCountry.current === null || changedCountry.current !== country || !loaded) return;
    changedCountry.current = null;
    const province = text(value.state).trim();
    if (province === "") return;
    const known =
      states.length > 0 ? states.includes(province) : format === null || format.fields.includes("state");
    if (!known) onChange("state", "");
  }, [value.countryCode, value.state, loaded, states, format, onChange]);

  const [postalKey, postalDefault] = postalCodeLabel(format);
  const postalText = t(postalKey, postalDefault);
  const [cityKey, cityDefault] = cityLabel(format);
  const cityText = t(cityKey, cityDefault);
  const [stateKey, stateDefault] = stateLabel(format);
  const stateText = t(stateKey, stateDefault);
  const unused = t("label.address_field_unused", "Not used in addresses for this country");
  const usedBy = (field: AddressField) => format === null || format.fields.includes(field);

  const fill = (fields: { city?: string; state?: string }) => {
    if (fields.city !== undefined) onChange("city", fields.city);
    if (fields.state !== undefined) onChange("state", fields.state);
    if (fields.city !== undefined || fields.state !== undefined) setFilled(true);
  };

  const typePostalCode = (code: string) => {
    onChange("postalCode", code);
    setChoices([]);
    // The note describes what the previous code filled in; a new code earns its own.
    setFilled(false);
    const country = text(value.countryCode).trim();
    if (country === "" || !shouldLookUpPostalCode(format, code)) return;
    void lookupPostalCode(country, code).then((places) => {
      const now = latest.current;
      // An answer for a code or country that has changed since is dropped.
      if (text(now.postalCode) !== code || text(now.countryCode).trim() !== country) return;
      const picked = pickFromPlaces(places, { city: now.city, state: now.state });
      setChoices(picked.choices);
      fill({ city: picked.city, state: picked.state });
    });
  };

  const chooseCity = (place: Place) => {
    onChange("city", place.city);
    if (blank(latest.current.state) && place.state.trim() !== "") onChange("state", place.state);
    setChoices([]);
    setFilled(true);
  };

  const shownPostal = isFieldShown(format, "postalCode", value.postalCode);
  const shownCity = isFieldShown(format, "city", value.city);
  const shownState = stateRequired || isFieldShown(format, "state", value.state);
  const hasPoBox = value.postOfficeBox !== undefined;
  const hasRegion = value.region !== undefined;
  const poBoxVisible = hasPoBox && (showPoBox || !blank(value.postOfficeBox));
  const regionVisible = hasRegion && (showRegion || !blank(value.region));
  const implausible = !isPostalCodePlausible(format, value.postalCode);
  const postalHelp = implausible
    ? t("label.postal_code_implausible", {
        label: postalText,
        defaultValue: "This does not look like a {{label}} for this country — please check it",
      })
    : usedBy("postalCode")
      ? undefined
      : unused;

  const id = (field: string) => `${idBase}-${field}`;
  const wrap = (
    field: string,
    label: string,
    control: ReactElement<{ id?: string }>,
    options: {
      required?: boolean;
      error?: ReactNode;
      help?: ReactNode;
      full?: boolean;
      className?: string;
    } = {},
  ) =>
    labelled ? (
      <FormField
        key={field}
        label={label}
        htmlFor={id(field)}
        required={options.required}
        error={options.error}
        help={options.help}
        className={
          [options.full ? "qv-form-grid-full" : "", options.className ?? ""].join(" ").trim() || undefined
        }
      >
        {control}
      </FormField>
    ) : (
      <div key={field} className={options.className}>
        {control}
        {options.error ? (
          <div className="invalid-feedback d-block">{options.error}</div>
        ) : options.help ? (
          <div className="form-text">{options.help}</div>
        ) : null}
      </div>
    );

  const countryControl = showCountry
    ? wrap(
        "countryCode",
        t("label.country", "Country"),
        <Select
          id={id("countryCode")}
          options={countries}
          value={countries.find((option) => option.value === value.countryCode) ?? null}
          placeholder={
            labelled ? t("label.select_placeholder", "Select…") : t("label.select_country", "Select country…")
          }
          onChange={(option) => {
            const country = option?.value ?? "";
            changedCountry.current = country.trim();
            setChoices([]);
            setFilled(false);
            onChange("countryCode", country);
          }}
        />,
      )
    : null;

  const streetControl = wrap(
    "street",
    t("label.street", "Street"),
    streetRows > 1 ? (
      <Textarea
        id={id("street")}
        rows={streetRows}
        value={text(value.street)}
        placeholder={labelled ? undefined : t("label.street", "Street")}
        isInvalid={Boolean(streetError)}
        onChange={(event) => onChange("street", event.target.value)}
      />
    ) : (
      <Input
        id={id("street")}
        value={text(value.street)}
        placeholder={labelled ? undefined : t("label.street", "Street")}
        isInvalid={Boolean(streetError)}
        onChange={(event) => onChange("street", event.target.value)}
      />
    ),
    { required: isFieldRequired(format, "street"), error: streetError, full: true },
  );

  const poBoxControl = poBoxVisible
    ? wrap(
        "postOfficeBox",
        t("label.post_office_box", "P.O. box"),
        <Input
          id={id("postOfficeBox")}
          value={text(value.postOfficeBox)}
          placeholder={labelled ? undefined : t("label.post_office_box", "P.O. box")}
          onChange={(event) => onChange("postOfficeBox", event.target.value)}
        />,
      )
    : null;

  const postalControl = shownPostal
    ? wrap(
        "postalCode",
        postalText,
        <Input
          id={id("postalCode")}
          value={text(value.postalCode)}
          placeholder={labelled ? undefined : postalText}
          isInvalid={Boolean(postalCodeError)}
          onChange={(event) => typePostalCode(event.target.value)}
        />,
        {
          required: isFieldRequired(format, "postalCode"),
          error: postalCodeError,
          help: postalHelp,
          className: labelled ? undefined : shownCity ? "col-5" : "col-12",
        },
      )
    : null;

  const cityControl = shownCity
    ? wrap(
        "city",
        cityText,
        <Input
          id={id("city")}
          value={text(value.city)}
          placeholder={labelled ? undefined : cityText}
          isInvalid={Boolean(cityError)}
          onChange={(event) => onChange("city", event.target.value)}
        />,
        {
          required: isFieldRequired(format, "city"),
          error: cityError,
          help: usedBy("city") ? undefined : unused,
          className: labelled ? undefined : shownPostal ? "col-7" : "col-12",
        },
      )
    : null;

  const stateOptions = states.map((state) => ({ value: state, label: state }));
  const stateControl = shownState
    ? wrap(
        "state",
        stateText,
        states.length > 0 ? (
          <Select
            id={id("state")}
            options={stateOptions}
            value={stateOptions.find((option) => option.value === value.state) ?? null}
            placeholder={labelled ? t("label.select_placeholder", "Select…") : stateText}
            isInvalid={Boolean(stateError)}
            onChange={(option) => onChange("state", option?.value ?? "")}
          />
        ) : (
          <Input
            id={id("state")}
            value={text(value.state)}
            placeholder={labelled ? undefined : stateText}
            isInvalid={Boolean(stateError)}
            onChange={(event) => onChange("state", event.target.value)}
          />
        ),
        {
          required: stateRequired || isFieldRequired(format, "state"),
          error: stateError,
          help: usedBy("state") || stateRequired ? undefined : unused,
        },
      )
    : null;

  const regionControl = regionVisible
    ? wrap(
        "region",
        t("label.region", "Region"),
        <Input
          id={id("region")}
          value={text(value.region)}
          placeholder={labelled ? undefined : t("label.region", "Region")}
          onChange={(event) => onChange("region", event.target.value)}
        />,
      )
    : null;

  const postalFirst = format?.postalCodeFirst === true;
  const placeLine =
    choices.length > 0 ? (
      <div className="qv-address__choices small">
        <span>{t("label.postcode_pick_city", "This postcode covers:")}</span>{" "}
        {choices.map((place) => (
          <button
            key={place.city}
            type="button"
            className="btn btn-link btn-sm p-0 me-2"
            onClick={() => chooseCity(place)}
          >
            {place.city}
          </button>
        ))}
      </div>
    ) : filled ? (
      <div className="qv-address__source small text-body-secondary">
        {t("label.postcode_filled", "Filled in from the postcode. Data:")}{" "}
        <a href="https://www.geonames.org/" target="_blank" rel="noopener noreferrer">
          GeoNames
        </a>
      </div>
    ) : null;

  const addPoBox = hasPoBox && !poBoxVisible;
  const addRegion = hasRegion && !regionVisible;
  const links =
    addPoBox || addRegion || extraLinks ? (
      <div className="qv-address__links d-flex flex-wrap gap-3 small">
        {addPoBox && (
          <button type="button" className="btn btn-link btn-sm p-0" onClick={() => setShowPoBox(true)}>
            {t("label.add_po_box", "+ Add P.O. box")}
          </button>
        )}
        {addRegion && (
          <button type="button" className="btn btn-link btn-sm p-0" onClick={() => setShowRegion(true)}>
            {t("label.add_region", "+ Add region")}
          </button>
        )}
        {extraLinks}
      </div>
    ) : null;

  if (labelled) {
    return (
      <div className="qv-address">
        <div className="qv-form-grid">
          {countryControl}
          {stateControl}
          {streetControl}
          {poBoxControl}
          {postalFirst ? postalControl : cityControl}
          {postalFirst ? cityControl : postalControl}
          {regionControl}
        </div>
        {placeLine}
        {links}
      </div>
    );
  }

  const pair = [postalFirst ? postalControl : cityControl, postalFirst ? cityControl : postalControl].filter(
    (control) => control !== null,
  );
  return (
    <div className="qv-address vstack gap-2">
      {countryControl}
      {streetControl}
      {poBoxControl}
      {pair.length > 0 && (
        <div className="row g-2">{pair.length === 1 ? <div className="col-12">{pair}</div> : pair}</div>
      )}
      {stateControl}
      {regionControl}
      {placeLine}
      {links}
    </div>
  );
}
