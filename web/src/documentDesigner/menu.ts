import type { MenuItem } from "../foundation/navigation/menuTypes";

export const documentDesignsSetting: MenuItem = {
  label: "Document designs",
  icon: "fa-file",
  to: "/settings/document-designs",
};
