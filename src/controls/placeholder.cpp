// Controls land here.
