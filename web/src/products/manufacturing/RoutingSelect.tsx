import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { Select } from "../../foundation/ui/Select";
import { routingsQuery } from "../api/manufacturing";

export type RoutingSelectProps = {
  id: string;
  value: string | null;
  onChange: (routingId: string | null) => void;
};

/** The routing a BOM names, clearable to none. */
export function RoutingSelect({ id, value, onChange }: RoutingSelectProps) {
  const { t } = useTranslation();
  const options = (useQuery(routingsQuery()).data ?? []).map((routing) => ({
    value: String(routing.id),
    label: routing.name || String(routing.id),
  }));
  return (
    <FormField
      label={t("label.routing", "Routing")}
      htmlFor={id}
      help={t(
        "label.bom_routing_help",
        "Optional — releasing a work order copies the routing operations in for labor tracking.",
      )}
    >
      <Select
        inputId={id}
        options={options}
        placeholder={t("label.none", "None")}
        menuPortal
        value={options.find((option) => option.value === value) ?? null}
        onChange={(option) => onChange(option?.value ?? null)}
      />
    </FormField>
  );
}
